#pragma once
// The tables of the game's windows, one per window (src/model/table_*.cpp):
// every control the screens list. The window models are built from them and
// the screen builds its widgets from the same rows.
#include "core/window_table.h"

// The tables, one per window.
const TFormSpec& MainFormSpec();
// The simulated desktop inside the main window's Panel2, with its windows.
std::vector<TWidgetSpec> DesktopWidgets();
const TFormSpec& SplashFormSpec();
const TFormSpec& AboutFormSpec();
const TFormSpec& HardFormSpec();
const TFormSpec& SoftFormSpec();
const TFormSpec& DefectFormSpec();
const TFormSpec& BankFormSpec();
