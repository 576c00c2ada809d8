#pragma once
// The game's fields in one table, a row each: the name scenario paths give
// it, where its value lives, its value at program start and after a new game,
// and where the save file keeps it. The state's start values, the new game,
// the registry's GameState paths and the save file all walk this table, so a
// new field is one more row.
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

// How the save record holds each element of a field.
enum class SaveCode : uint8_t {
  None,           // not saved
  Flag,           // one byte, 1 when set
  Narrow,         // unsigned in `width` bytes; a save whose narrow numbers do not all
                  // fit carries them at full width in the extension, in record order
  Signed32,       // four bytes, two's complement, low byte first
  DiskCode,       // one byte: the place of the text in CodeTexts(DiskCode)
  CdPresence,     // one byte: 1 when the slot holds CdRomText()
  SystemCode,     // one byte: the place of the text in CodeTexts(SystemCode)
  ProcessorCode,  // one byte: the place of the text in CodeTexts(ProcessorCode)
};

struct TSaveSlot {
  SaveCode code = SaveCode::None;
  uint8_t offset = 0;  // of element 1 in the record; element i follows at offset + (i-1) * width
  uint8_t width = 0;   // bytes per element
};

// A number (Int32 and Flag fields) or a text.
struct TFieldValue {
  constexpr TFieldValue(int32_t n) : number(n) {}
  constexpr TFieldValue(const char* t) : text(t) {}
  int32_t number = 0;
  const char* text = "";
};

// Where one element of a field lives.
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
  TFieldValue start;
  std::optional<TFieldValue> newGame;  // none: a new game keeps the value
  TSaveSlot save;
};

// Every field. Paths list the plain numbers, then the plain flags, then the
// plain texts, then the numbered fields, each group in table order; a new
// game resets in table order.
std::span<const TGameField> GameFields();

// Element index (from 0) of a field in this game; a label-held flag needs
// the main window to exist.
TFieldCell CellOf(TGameModel& game, const TGameField& field, int index);

// A new game's values, in table order, for the fields it resets: those of
// the state, or the tool flags of the Start menu labels.
enum class FieldHolder { State, StartMenu };
void ResetForNewGame(TGameModel& game, FieldHolder holder);

// What the save file's code bytes stand for, code 0 being "": the hard disks
// and the processors in the hardware catalogue's order, the systems in the
// software shop's. Empty for the other save codes.
std::span<const std::string> CodeTexts(SaveCode code);
// The text of a CD-ROM slot with a drive in it.
const char* CdRomText();
