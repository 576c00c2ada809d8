#pragma once
// The game core: a new game, the refresh tick that shows the state on the
// main window, and the four clocks that move money, mood, experience and the
// chance counter.
class TGameModel;

namespace refresh_tick {

// The New button, and the Randomeze, Updata, Nastr, Chas and Staj clocks
// with their intervals.
void Bind(TGameModel& game);

void NewClick(TGameModel& game);
void UpdataTimer(TGameModel& game);
void RandomezeTimer(TGameModel& game);
void NastrTimer(TGameModel& game);
void StajTimer(TGameModel& game);
void ChasTimer(TGameModel& game);

}  // namespace refresh_tick
