#include "model/frm_about.h"

#include "model/window_tables.h"

TfrmAbout::TfrmAbout(TGameModel&) : TWindow(AboutFormSpec()) {}
