#pragma once
// The About window: credits, version and the title gliding from side to side
// (its handlers: shell/about.h).
#include "core/control.h"
#include "core/window_timer.h"

class TGameModel;

class TfrmAbout : public TWindow {
 public:
  explicit TfrmAbout(TGameModel& game);

  // ---- [shell] every control of About
  TControl& Panel3 = Control("Panel3");
  TControl& Label3 = Control("Label3");  // the gliding title
  TControl& Button1 = Control("Button1");
  TWindowTimer Timer1{"Timer1", 0};  // glides the title; about::Bind sets its interval

  // 1 while the title moves right.
  bool TitleMovesRight = false;
};
