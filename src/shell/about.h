#pragma once
// The About window: its Ok button and the title gliding from side to side.
#include <cstdint>

class TGameModel;

namespace about {

// Button1's click, and Timer1 with its interval.
void Bind(TGameModel& game);

void Timer1Timer(TGameModel& game);
// `ticks` runs of Timer1Timer in a row, made at once: a hidden About window
// costs a wake no more than a shown one.
void Timer1Ticks(TGameModel& game, int64_t ticks);
void Button1Click(TGameModel& game);

}  // namespace about
