#pragma once
// The splash window shown while the game starts: a gauge that fills in 100
// steps of its timer, then the window closes itself. It comes before the
// game, so its handlers take the window itself.
class TfrmZast;

namespace splash {

// Timer1 with its interval.
void Bind(TfrmZast& splash);

void Timer1Timer(TfrmZast& splash);

}  // namespace splash
