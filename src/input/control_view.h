#pragma once
// What every screen shows of a control and lets the player do with it, worked
// out once from the control's row and the model: the text as drawn, the text
// colour, shown and enabled, whether it takes the keyboard focus and how it
// is pressed, what a screen reader calls it and hears with it, whether its
// changes are announced, its cursor and its hint. The Qt screen, the page and
// the driver read this; none works it out again. Text is UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/control.h"
#include "core/window_table.h"

// How the player presses a control, where at all. A push button presses
// itself by mouse, Space and Enter as any toolkit's does; text or a picture
// with a click takes the keyboard focus by Tab only (a click on it leaves the
// focus where it was) and Space presses it.
enum class PressWay { None, Button, Link, Picture };

// What a screen reader calls the sort of control.
enum class SpokenRole { Text, Button, Link, Picture, Pane, ProgressBar, Entry, StatusBar };

enum class Cursor { Arrow, Hand, Help };

struct TControlView {
  std::string text;                // the caption as drawn: its line breaks as "\n"
  uint32_t color = colors::Black;  // of the text, as 0xRRGGBB
  bool shown = true;               // the control's own flag; a parent or the window may hide it
  bool enabled = true;             // likewise
  bool takesFocus = false;
  PressWay press = PressWay::None;
  // The pointer resting on it changes what the window shows (a shop's item
  // and its price, a part of My Computer and its description; a hint on the
  // status bar aside): a first tap on it shows that (TFrontDoor::Tap).
  bool showsOnMove = false;
  // The letter that presses a push button with Alt ("&Ok": "o"), as its
  // caption marks it; empty for none.
  std::string accessKey;
  bool spoken = false;  // offered to a screen reader at all
  std::string spokenName;
  std::string description;  // what is heard besides the name; empty for nothing
  SpokenRole role = SpokenRole::Text;
  bool announced = false;  // a change of its caption is said as it happens
  Cursor cursor = Cursor::Arrow;
  std::string hint;  // what the status bar shows while the pointer is on it
  int32_t left = 0, top = 0;
  int32_t position = 0;  // gauges
  int32_t value = 0;     // entries

  bool operator==(const TControlView&) const = default;
};

// The control built from `row` of `table`, as it stands now; without a
// control (a window that only shows pictures), the row's start values.
TControlView ViewOf(const TFormSpec& table, const TWidgetSpec& row, const TControl* control);

// A caption as drawn: the screens' line breaks "\r\n" become "\n".
std::string ShownText(std::string_view caption);

// The letter a caption marks with "&" ("&&" is an "&" of its own), in lower
// case where it is a Latin one; empty where it marks none.
std::string AccessKey(std::string_view caption);

// The text colour of the row's control in the model's font colour: red and
// black as named, the window's text colour as the row gives it (black where
// it gives none).
uint32_t TextColor(const TWidgetSpec& row, FontColor color);

// Whether a push button of its own (the toolkit draws and presses it), or
// text or a picture pressed through the game (PressWay::Link, Picture).
PressWay PressOf(WidgetKind kind, const TControl* control);

// What a screen reader calls the row's control pressed that way.
SpokenRole RoleOf(const TWidgetSpec& row, PressWay press);

// Whether the row's control can hold the keyboard focus at all (a usable
// one): a button, an entry, whatever the player clicks, and a text its row
// has read by Tab (the chat). Without a control (a window that only shows
// pictures), as the row starts. The view and the front door both ask this.
bool TakesFocus(const TWidgetSpec& row, const TControl* control);

// Whether a screen reader reads the row's control with its window's title
// as the window opens: in a dialog, each text it shows that takes no focus
// (the defect's question, the bank's amounts), as a screen reader reads a
// dialog's labels. Without a control, as the row starts.
bool ReadWithItsDialog(const TFormSpec& table, const TWidgetSpec& row, const TControl* control);

// What a screen reader is told as it happens when the control's caption has
// just changed: its spoken name, where the row is announced, the control
// can be seen and its caption shows something; nothing otherwise. A screen
// asks this for the model's changes only, never for the start values it
// builds a window with.
std::optional<std::string> Announcement(const TFormSpec& table, const TWidgetSpec& row,
                                        const TControl& control);

// Names for the page and the driver's messages.
const char* PressWayName(PressWay press);
const char* SpokenRoleName(SpokenRole role);
const char* CursorName(Cursor cursor);
