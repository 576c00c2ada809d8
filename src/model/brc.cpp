#include "model/brc.h"

#include "model/window_tables.h"

TBRC::TBRC(TGameModel&) : TWindow(DefectFormSpec()) {}
