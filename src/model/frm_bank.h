#pragma once
// The bank: moves a percentage of the cash into the account or of the
// account into cash, for a fee of 1% of the amount moved.
#include "core/control.h"
#include "core/window_timer.h"

class TGameModel;

class TfrmBank : public TWindow {
 public:
  explicit TfrmBank(TGameModel& game);

  TControl& Label4 = Make("Label4", ControlKind::Label);  // the account
  TControl& Label5 = Make("Label5", ControlKind::Label);  // the cash
  TControl& Spin1 = Make("Spin1", ControlKind::Edit);     // deposit %
  TControl& Spin2 = Make("Spin2", ControlKind::Edit);     // withdrawal %
  TControl& Button1 = Make("Button1", ControlKind::Button);  // "&Ok"
  TControl& Button2 = Make("Button2", ControlKind::Button);  // "Положить"
  TControl& Button3 = Make("Button3", ControlKind::Button);  // "Забрать"
  TWindowTimer Timer1{"Timer1", 10};  // refreshes the two displays

  void Timer1Timer();
  void Button2Click();
  void Button3Click();

 private:
  TGameModel& game_;
};

// The percentage a typed text stands for: a whole number pulled into
// 0..100, and 0 for anything that is not a whole number.
int32_t PercentFromText(std::string_view text);
// Up and Down step a percentage entry by one.
void StepOnArrow(TControl& spin, KeyCode key);
