#pragma once
// A window described as data: every control the screens list, with its kind,
// parent, place and size (logical pixels relative to the parent), caption,
// font, colours, hint, cursor, start visibility and enabled state, picture,
// and the window's tab order and default and cancel buttons. The window's
// model is built from its table, and the screen builds its widgets from the
// same rows, so no start value is written twice.
#include <cstdint>
#include <vector>

enum class WidgetKind {
  Label,          // text, optionally word-wrapped, on its own background
  Button,         // push button
  PictureButton,  // push button with a glyph beside its caption
  Mark,           // the tiny close/minimise marks of the borderless frame
  Panel,          // a plain or bordered container; a caption shows in its middle
  Picture,        // one of our drawings, stretched to the control
  Gauge,          // horizontal bar with a percentage text
  ProgressBar,    // horizontal bar without text
  StatusBar,      // shows the hint of the control under the pointer
  SpinEdit,       // a whole number 0..100 with up and down arrows
};

// The kind's name in lower case ("label", "picturebutton"), as the page
// and the tests' views write it.
const char* WidgetKindName(WidgetKind kind);

// Colours as 0xRRGGBB; kNone keeps the toolkit's own.
constexpr uint32_t kNone = 0xFFFFFFFFu;

namespace colors {
constexpr uint32_t Silver = 0xC0C0C0;
constexpr uint32_t HotLight = 0x0066CC;
constexpr uint32_t ActiveCaption = 0x0A246A;
constexpr uint32_t InactiveCaption = 0x7A96DF;
constexpr uint32_t Peach = 0xF0CAA6;
constexpr uint32_t Teal = 0x008080;
constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Lime = 0x00FF00;
constexpr uint32_t Green = 0x008000;
constexpr uint32_t Maroon = 0x800000;
constexpr uint32_t Olive = 0x808000;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t ButtonHighlight = 0xFFFFFF;
constexpr uint32_t Desktop = 0x3A6EA5;  // the system's background colour
// The simulated computer's system colours: caption gradients in the blue
// style of its window frames, and the classic button face.
constexpr uint32_t GradientActiveCaption = 0x3D95FF;
constexpr uint32_t GradientInactiveCaption = 0x9DB9EB;
constexpr uint32_t InactiveCaptionText = 0xD8E4F8;
constexpr uint32_t ButtonFace = 0xD4D0C8;
constexpr uint32_t Highlight = 0x316AC5;
constexpr uint32_t MoneyGreen = 0xC0DCC0;
constexpr uint32_t Aqua = 0x00FFFF;
constexpr uint32_t Fuchsia = 0xFF00FF;
constexpr uint32_t PaleBlue = 0xD2F2FF;
constexpr uint32_t LightGreen = 0xBDF79B;
}  // namespace colors

struct TFontSpec {
  const char* family = "MS Sans Serif";
  int pixelSize = 11;
  bool bold = false;
  bool underline = false;
};

struct TWidgetSpec {
  const char* name;
  WidgetKind kind;
  const char* parent = nullptr;  // null: the window itself
  int left = 0, top = 0, width = 0, height = 0;
  const char* caption = "";
  const char* hint = "";
  TFontSpec font = {};
  uint32_t color = kNone;       // text, bar or mark colour
  uint32_t background = kNone;  // kNone: transparent over the parent
  bool visible = true;
  bool enabled = true;
  bool handCursor = false;
  bool helpCursor = false;        // the arrow with a question mark
  const char* picture = nullptr;  // a name of pictures::Draw
  bool wordWrap = false;
  bool border = false;   // a single-line frame (panels, gauges)
  bool centred = false;  // text in the middle
  bool rightAligned = false;
  // What a screen reader calls the control where its caption or hint does not
  // say it (a picture without a hint, a close box drawn as "X"); null: those.
  const char* accessibleName = nullptr;
  // The row whose caption says what this control is or shows: the heading of
  // the group a shop's item stands in, the label beside a figure ("Цена :"
  // beside the price). A screen reader reads that caption with the control.
  const char* labelledBy = nullptr;
  // Only drawing (a frame line, an empty strip): not offered to a screen
  // reader at all.
  bool decoration = false;
  // A figure the player keeps an eye on (cash, experience, mood): one key
  // reads them all, and a screen reader is told each time the figure changes
  // if `announced`.
  bool figure = false;
  bool announced = false;
  // More that a screen reader is told as it happens (input/announcements.h):
  // the caption each time the control comes into sight (a result that
  // appears, a page that opens); the text added to the caption, alone (the
  // chat's new lines); a gauge's jump by at least this many points (0: none),
  // where its steady fall of a point is left to the gauge's own value.
  bool announcedWhenShown = false;
  bool announcedAdded = false;
  int announcedJump = 0;
  // Text the player reaches by Tab to read it, though nothing presses it.
  bool readByTab = false;
};

struct TFormSpec {
  const char* name;
  const char* caption;  // the window title
  int width, height;    // client area
  bool borderless;
  uint32_t background;
  std::vector<TWidgetSpec> widgets;  // back to front within each parent
  bool resizable = false;
  const char* defaultButton = nullptr;  // Enter presses it unless a button has the focus
  const char* cancelButton = nullptr;   // Escape presses it
  // The order Tab goes through these controls, each after the one before;
  // the rest keep the order of the table. Empty: the order of the table.
  std::vector<const char*> tabOrder = {};
  bool dialog = false;  // asks or tells one thing and closes, rather than a window to work in
  // What a screen reader calls the window where its caption is never seen
  // and says nothing (the splash's "frmZast"); null: the caption.
  const char* accessibleName = nullptr;
};
