#include "model/frm_soft.h"

#include "model/window_tables.h"

#include "model/soft_catalogue.h"

TfrmSoft::TfrmSoft(TGameModel&) : TWindow(SoftFormSpec()) {}

void TfrmSoft::EnablePrograms(bool on) {
  for (int i = kFirstProgram; i <= kLastProgram; ++i) Button[i - 1]->SetEnabled(on);
}
