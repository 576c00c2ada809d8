#include "model/frm_about.h"

#include "core/wrap.h"

void TfrmAbout::Timer1Timer() {
  const int32_t x = Label3.Left();
  if (x == 95) TitleMovesRight = false;
  if (x == 25) TitleMovesRight = true;
  Label3.SetLeft(TitleMovesRight ? wrap::Add(x, 1) : wrap::Sub(x, 1));
}

void TfrmAbout::Button1Click() { Close(); }
