#include "model/frm_zast.h"

#include "core/wrap.h"

void TfrmZast::Timer1Timer() {
  Load.SetPosition(wrap::Add(Load.Position(), 1));
  if (Load.Position() >= 100) Close();
}
