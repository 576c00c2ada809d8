#include "model/frm_bank.h"

TfrmBank::TfrmBank(TGameModel& game) : TWindow("frmBank"), game_(game) {
  for (TControl* spin : {&Spin1, &Spin2}) spin->SetRange(0, 100);
}
