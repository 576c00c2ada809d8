#pragma once
// The splash window shown while the game starts: a gauge that fills in 100
// steps of its timer, then the window closes itself (its handlers:
// shell/splash.h).
#include "core/control.h"
#include "core/window_timer.h"

class TfrmZast : public TWindow {
 public:
  TfrmZast();

  // ---- [shell] every control of the splash
  TControl& Load = Control("Load");
  TWindowTimer Timer1{"Timer1", 0};  // fills the gauge; splash::Bind sets its interval
};
