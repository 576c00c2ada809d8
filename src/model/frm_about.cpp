#include "model/frm_about.h"

TfrmAbout::TfrmAbout(TGameModel&) : TWindow("frmAbout") {
  Label3.SetLeft(95);
  Label3.SetTop(35);
}
