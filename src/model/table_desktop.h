#pragma once
// What the desktop's tables share: the desktop with My Computer, the scan and
// the Start menu (table_desktop.cpp) and the browser with its pages
// (table_browser.cpp).
#include <span>

#include "model/window_tables.h"

namespace desktop_look {

// The system font at the size most of the desktop uses: 13 px lines.
constexpr int kLineHeight = 13;

// A text that opens something: underlined, in the active-caption colour,
// under the pointing hand.
constexpr TFontSpec kLinkFont{.underline = true};
constexpr uint32_t kLinkColor = colors::ActiveCaption;

// A page's web address at its top.
constexpr TFontSpec kAddressFont{.pixelSize = 13, .bold = true};
constexpr TFontSpec kLinkedAddressFont{.pixelSize = 13, .bold = true, .underline = true};
constexpr int kAddressHeight = 16;

}  // namespace desktop_look

// The browser window Panel4 with its favourites and its five pages.
std::span<const TWidgetSpec> BrowserWidgets();
