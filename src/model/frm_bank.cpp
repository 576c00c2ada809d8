#include "model/frm_bank.h"

#include "model/window_tables.h"

TfrmBank::TfrmBank(TGameModel& game) : TWindow(BankFormSpec()), game_(game) {
  for (TControl* spin : {&Spin1, &Spin2}) spin->SetRange(0, 100);
}
