#include "model/frm_zast.h"

#include "model/window_tables.h"

TfrmZast::TfrmZast() : TWindow(SplashFormSpec()) { Load.SetRange(0, 100); }
