#pragma once
// The game's fields in one table, a row each: the name scenario paths give
// it, where its value lives, and its value at program start and after a new
// game. The state's start values, the new game and the registry's GameState
// paths walk this table, so a new field is one more row. Where the save file
// keeps a field is the save record's (persistence/save_record.h), which names
// the fields it holds.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "model/game_state.h"

class TControl;
class TGameModel;

enum class FieldType { Int32, Flag, Text };

// A number (Int32 and Flag fields) or a text.
struct TFieldValue {
  constexpr TFieldValue(int32_t n) : number(n) {}
  constexpr TFieldValue(const char* t) : text(t) {}
  int32_t number = 0;
  const char* text = "";
};

// Where one element of a field lives, to be read only.
class TFieldReader {
 public:
  using TPlace = std::variant<const int32_t*, const Flag*, const std::string*, const TControl*>;
  explicit TFieldReader(TPlace place) : place_(place) {}

  // Int32 and Flag fields; a flag held by a label reads 0 or 1.
  int64_t Number() const;
  // Text fields.
  const std::string& Text() const;

 private:
  TPlace place_;
};

// Where one element of a field lives, to be read and set.
class TFieldCell {
 public:
  using TPlace = std::variant<int32_t*, Flag*, std::string*, TControl*>;
  explicit TFieldCell(TPlace place) : place_(place) {}

  // Int32 and Flag fields. A flag keeps the low byte of what it is given; a
  // flag held by a label shows it for anything but 0 and reads 0 or 1.
  int64_t Number() const;
  void SetNumber(int64_t v) const;
  // Text fields.
  const std::string& Text() const;
  void SetText(std::string_view v) const;
  void Set(const TFieldValue& v) const;

 private:
  TFieldReader Reader() const;

  TPlace place_;
};

struct TGameField {
  const char* name;  // GameState.NAME, or GameState.NAME[1] to [count] when numbered
  FieldType type;
  int count;
  bool numbered;
  // Element index (from 0) in a state; null for the tool flags, which the
  // Start menu labels hold (TfrmMain::LanguageLabel).
  TFieldCell (*cell)(TGameState& state, int index);
  TFieldReader (*read)(const TGameState& state, int index);
  TFieldValue start;
  std::optional<TFieldValue> newGame;  // none: a new game keeps the value
};

// Every field. Paths list the plain numbers, then the plain flags, then the
// plain texts, then the numbered fields, each group in table order; a new
// game resets in table order.
std::span<const TGameField> GameFields();
// The field of this name, or null.
const TGameField* FindField(std::string_view name);

// Element index (from 0) of a field in this game; a label-held flag needs
// the main window to exist. A const game gives the element to read only.
TFieldCell CellOf(TGameModel& game, const TGameField& field, int index);
TFieldReader CellOf(const TGameModel& game, const TGameField& field, int index);

// A new game's values, in table order, for the fields it resets: those of
// the state, or the tool flags of the Start menu labels.
enum class FieldHolder { State, StartMenu };
void ResetForNewGame(TGameModel& game, FieldHolder holder);
