#include "model/frm_bank.h"

#include "model/window_tables.h"

TfrmBank::TfrmBank(TGameModel&) : TWindow(BankFormSpec()) {
  for (TControl* spin : {&Spin1, &Spin2}) spin->SetRange(0, 100);
}
