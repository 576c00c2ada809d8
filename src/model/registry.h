#pragma once
// Every value of a running game reachable by its name: GameState.FIELD,
// RandomState.L/H, W.visible, W.C.PROP and frmMain.Timers.CLOCK.PROP. The
// headless driver, the soak and the page's test mode read and write through
// them (the screens find their controls with TWindow::Find). Writes go
// through the same setters the game uses, so what the game keeps equal stays
// equal.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TGameModel;

enum class ValueType {
  Int32,   // signed game number
  UInt32,  // a word of the generator
  Flag,    // 0 or 1
  Text,    // UTF-8
  Color,   // FontColor
};

struct TValue {
  int64_t number = 0;  // Int32, UInt32, Flag, and Color as its FontColor index
  std::string text;    // Text

  bool operator==(const TValue&) const = default;
};

struct TPropertyRef {
  ValueType type;
  std::function<TValue()> get;
  std::function<void(const TValue&)> set;
};

std::optional<TPropertyRef> ResolvePath(TGameModel& game, std::string_view path);

// Every path ResolvePath knows, in a stable order (state in the order of the
// field table, model/game_fields.h; generator; windows with their controls;
// clocks).
void ForEachPath(TGameModel& game, const std::function<void(const std::string&)>& visit);

// The names of the font colours as paths write them: black, red, windowtext.
const char* ColorName(int64_t index);
std::optional<int64_t> ColorFromName(std::string_view name);
