#pragma once
// The bank: moves a percentage of the cash into the account or of the
// account into cash, for a fee of 1% of the amount moved.
#include "core/control.h"
#include "core/window_timer.h"

class TGameModel;

class TfrmBank : public TWindow {
 public:
  explicit TfrmBank(TGameModel& game);

  TControl& Label4 = Control("Label4");  // the account
  TControl& Label5 = Control("Label5");  // the cash
  TControl& Spin1 = Control("Spin1");     // deposit %
  TControl& Spin2 = Control("Spin2");     // withdrawal %
  TControl& Button1 = Control("Button1");  // "&Ok"
  TControl& Button2 = Control("Button2");  // "Положить"
  TControl& Button3 = Control("Button3");  // "Забрать"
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
