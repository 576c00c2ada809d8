#pragma once
// The job site's hiring rule: each kind of job tests only its own condition
// and says so in one message.
#include <cstdint>

class TGameModel;

// Kinds 1..8 show one message and return whether the player was hired;
// any other kind returns false without a word.
bool TryHire(TGameModel& game, int32_t kind);
