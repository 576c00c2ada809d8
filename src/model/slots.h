#pragma once
// The eight hard-disk slots and the four CD-ROM slots of the game state,
// numbered from 1 as the game counts them; an empty slot holds "".
#include "model/game_state.h"

inline constexpr int kNoFreeSlot = 10;

// Empties every hard-disk slot (a new game).
void ClearHardDiskSlots(TGameState& state);
// The number of the lowest empty slot, or kNoFreeSlot when all are filled.
int FreeHardDiskSlot(const TGameState& state);
int FreeCdRomSlot(const TGameState& state);
