#pragma once
// Row shapes shared by the desktop's tables: the desktop with My Computer,
// the scan and the Start menu (layout_desktop.cpp) and the browser with its
// pages (layout_browser.cpp).
#include "model/window_tables.h"

namespace desktop_rows {

// The system font at the size most of the desktop uses: 13 px labels.
constexpr int kLineHeight = 13;

// A plain label.
TWidgetSpec Text(const char* name, const char* parent, int left, int top, int width, int height,
                 const char* caption = "", const char* hint = "");

// A coloured strip without text, or a window's title strip.
TWidgetSpec Strip(const char* name, const char* parent, int left, int top, int width, int height,
                  uint32_t background, const char* caption = "", const char* hint = "");

// The red box in a window's title strip that closes it.
TWidgetSpec CloseBox(const char* name, const char* parent, int left, int top, int size,
                     const char* caption);

// An underlined text that opens something, in the active-caption colour.
TWidgetSpec Link(const char* name, const char* parent, int left, int top, int width,
                 const char* caption, const char* hint = "");

// A page's web address at its top, bold 13 px.
TWidgetSpec Address(const char* name, const char* parent, int left, int top, int width,
                    const char* caption, bool underline);

}  // namespace desktop_rows

// The browser window Panel4 with its favourites and its five pages.
std::vector<TWidgetSpec> BrowserWidgets();
