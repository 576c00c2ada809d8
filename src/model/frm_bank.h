#pragma once
// The bank: moves a percentage of the cash into the account or of the
// account into cash, for a fee of 1% of the amount moved (the handlers:
// shops/bank.h).
#include "core/control.h"
#include "core/window_timer.h"

class TGameModel;

class TfrmBank : public TWindow {
 public:
  explicit TfrmBank(TGameModel& game);

  // ---- [shops] every control of the bank
  TControl& Label4 = Control("Label4");    // the account
  TControl& Label5 = Control("Label5");    // the cash
  TControl& Spin1 = Control("Spin1");      // deposit %
  TControl& Spin2 = Control("Spin2");      // withdrawal %
  TControl& Button1 = Control("Button1");  // "&Ok"
  TControl& Button2 = Control("Button2");  // "Положить"
  TControl& Button3 = Control("Button3");  // "Забрать"
  TWindowTimer Timer1{"Timer1", 0};  // refreshes the two displays; bank::Bind sets its interval
};
