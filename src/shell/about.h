#pragma once
// The About window: its Ok button and the title gliding from side to side.
class TGameModel;

namespace about {

// Button1's click, and Timer1 with its interval.
void Bind(TGameModel& game);

void Timer1Timer(TGameModel& game);
void Button1Click(TGameModel& game);

}  // namespace about
