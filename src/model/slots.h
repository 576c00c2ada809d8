#pragma once
// Finding a free slot among the eight hard-disk and four CD-ROM slots,
// numbered from 1 as the game counts them; an empty slot holds "".
#include "model/game_state.h"

inline constexpr int kNoFreeSlot = 10;

// The number of the lowest empty slot, or kNoFreeSlot when all are filled.
int FreeHardDiskSlot(const TGameState& state);
int FreeCdRomSlot(const TGameState& state);
