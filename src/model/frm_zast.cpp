#include "model/frm_zast.h"

TfrmZast::TfrmZast() : TWindow("frmZast") { Load.SetRange(0, 100); }
