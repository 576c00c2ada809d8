#pragma once
// A window as the page builds it: its table and each control's present
// state, as one JSON object. Plain C++: the build of the site writes the
// splash's ahead of the program (tools/web/splash_table.cpp).
#include <string>

#include "core/window_table.h"

class TWindow;

std::string WindowJson(const TFormSpec& table, const TWindow& window);
