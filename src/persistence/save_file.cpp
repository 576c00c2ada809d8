#include "persistence/save_file.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/platform.h"
#include "model/frm_main.h"
#include "model/game_fields.h"
#include "model/game_model.h"
#include "persistence/save_record.h"

namespace {

const char* const kLoadFailed = "Ошибка загрузки игры";
const char* const kSaveFailed = "Ошибка записи карты игры в файл `SaveGave.sav` ERROR";
// Said to a screen reader only: a sighted player sees no sign of either.
const char* const kSaved = "Игра сохранена";
const char* const kLoaded = "Игра загружена";
constexpr char kExtensionTag[4] = {'K', 'V', 'X', '1'};

constexpr size_t kExtensionSize = 4 + 4 * kNarrowNumbers + 4;

// The field a row names. Every row names an element of one of the field
// table's fields (the unit tests walk the rows); one that does not is a slip
// of the table.
const TGameField& FieldOf(const TRecordRow& row) {
  const TGameField* field = FindField(row.field);
  if (!field || row.index >= field->count) std::abort();
  return *field;
}

TFieldReader CellAt(const TGameModel& game, const TRecordRow& row) {
  return CellOf(game, FieldOf(row), row.index);
}

TFieldCell CellAt(TGameModel& game, const TRecordRow& row) {
  return CellOf(game, FieldOf(row), row.index);
}

int64_t NarrowMax(const TRecordRow& row) { return row.width == 1 ? 0xFF : 0xFFFF; }

uint8_t CodeOf(std::span<const std::string> texts, const std::string& text) {
  for (size_t i = 0; i < texts.size(); ++i)
    if (text == texts[i]) return static_cast<uint8_t>(i);
  return 0;  // the game writes nothing else; an unknown text saves as none
}

void PutLE(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t GetLE(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

uint32_t Crc32(std::string_view data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

int32_t RecordValue(const TRecord& r, const TRecordRow& row) {
  return static_cast<int32_t>(GetLE(&r[row.offset], row.width));
}

void PutRecord(TRecord& r, const TRecordRow& row, uint32_t v) {
  for (int i = 0; i < row.width; ++i) r[row.offset + i] = (v >> (8 * i)) & 0xFF;
}

bool Fits(const TRecordRow& row, int64_t v) { return v >= 0 && v <= NarrowMax(row); }

// The encoder: the record of a game, row by row.
TRecord BuildRecord(const TGameModel& game) {
  TRecord r{};
  for (const TRecordRow& row : kSaveRecord) {
    const TFieldReader cell = CellAt(game, row);
    uint8_t& at = r[row.offset];
    switch (row.code) {
      case SaveCode::Flag: at = cell.Number() != 0 ? 1 : 0; break;
      case SaveCode::Narrow:
        PutRecord(r, row,
                  static_cast<uint32_t>(std::clamp(cell.Number(), int64_t{0}, NarrowMax(row))));
        break;
      case SaveCode::Signed32: PutRecord(r, row, static_cast<uint32_t>(cell.Number())); break;
      case SaveCode::CdPresence: at = cell.Text().empty() ? 0 : 1; break;
      case SaveCode::DiskCode:
      case SaveCode::SystemCode:
      case SaveCode::ProcessorCode: at = CodeOf(CodeTexts(row.code), cell.Text()); break;
    }
  }
  return r;
}

std::optional<std::vector<int32_t>> ReadExtension(std::string_view rest, const TRecord& r) {
  const size_t size = kExtensionSize;
  if (rest.size() < size || rest.substr(0, 4) != std::string_view(kExtensionTag, 4))
    return std::nullopt;
  const auto* p = reinterpret_cast<const uint8_t*>(rest.data());
  if (GetLE(p + size - 4, 4) != Crc32(rest.substr(0, size - 4))) return std::nullopt;
  std::vector<int32_t> values;
  for (const TRecordRow& row : kSaveRecord) {
    if (row.code != SaveCode::Narrow) continue;
    values.push_back(static_cast<int32_t>(GetLE(p + 4 + 4 * values.size(), 4)));
    // An extension that disagrees with its record belongs to another save.
    if (std::clamp<int64_t>(values.back(), 0, NarrowMax(row)) != RecordValue(r, row))
      return std::nullopt;
  }
  return values;
}

}  // namespace

size_t LargestSaveBytes() { return 2 * kRecordSize + kExtensionSize; }

std::string EncodeSave(const TGameModel& game) {
  const TRecord r = BuildRecord(game);
  std::string out;
  for (uint8_t b : r) {
    if (b == 0x0A) out += '\x0D';
    out += static_cast<char>(b);
  }
  std::string ext(kExtensionTag, 4);
  bool allFit = true;
  for (const TRecordRow& row : kSaveRecord) {
    if (row.code != SaveCode::Narrow) continue;
    const int64_t v = CellAt(game, row).Number();
    allFit = allFit && Fits(row, v);
    PutLE(ext, static_cast<uint32_t>(v), 4);
  }
  if (allFit) return out;
  PutLE(ext, Crc32(ext), 4);
  return out + ext;
}

std::optional<TSavedGame> DecodeSave(std::string_view bytes) {
  if (bytes.size() > LargestSaveBytes()) return std::nullopt;
  TSavedGame save;
  size_t n = 0, i = 0;
  while (n < kRecordSize && i < bytes.size()) {
    if (bytes[i] == '\x0D' && i + 1 < bytes.size() && bytes[i + 1] == '\x0A') ++i;
    save.record[n++] = static_cast<uint8_t>(bytes[i++]);
  }
  if (n < kRecordSize) return std::nullopt;
  save.fullNumbers = ReadExtension(bytes.substr(i), save.record);
  return save;
}

// The decoder: the record's rows into the game.
void ApplySave(TGameModel& game, const TSavedGame& save) {
  const TRecord& r = save.record;
  size_t narrow = 0;
  for (const TRecordRow& row : kSaveRecord) {
    const TFieldCell cell = CellAt(game, row);
    const uint8_t at = r[row.offset];
    switch (row.code) {
      case SaveCode::Flag: cell.SetNumber(at != 0 ? 1 : 0); break;
      case SaveCode::Narrow:
        cell.SetNumber(save.fullNumbers ? (*save.fullNumbers)[narrow] : RecordValue(r, row));
        ++narrow;
        break;
      case SaveCode::Signed32: cell.SetNumber(static_cast<int32_t>(RecordValue(r, row))); break;
      case SaveCode::CdPresence: cell.SetText(at != 0 ? CdRomText() : ""); break;
      case SaveCode::DiskCode:
      case SaveCode::SystemCode:
      case SaveCode::ProcessorCode:
        // A code beyond its table leaves the text as it was.
        if (at < CodeTexts(row.code).size()) cell.SetText(CodeTexts(row.code)[at]);
        break;
    }
  }
}

void SaveGame(TGameModel& game) {
  if (!game.Platform.Saves().Write(EncodeSave(game))) return game.Platform.ShowMessage(kSaveFailed);
  game.Platform.Say(kSaved);
}

std::optional<TSavedGame> ReadSave(ISaveStore& store) {
  // Nothing the store could read as a save (see ISaveStore::Read), or bytes
  // cut short: none.
  const std::optional<std::string> bytes = store.Read(LargestSaveBytes());
  if (!bytes) return std::nullopt;
  return DecodeSave(*bytes);
}

const char* SaveFailedMessage() { return kSaveFailed; }

void LoadGame(TGameModel& game) {
  // A file that is no save: the message, and nothing changes.
  const std::optional<TSavedGame> save = ReadSave(game.Platform.Saves());
  if (!save) return game.Platform.ShowMessage(kLoadFailed);
  ApplySave(game, *save);
  game.Platform.Say(kLoaded);
}

namespace save_file {

void Bind(TGameModel& game) {
  TfrmMain& main = *game.frmMain;
  main.Save.OnClick = [&game] { SaveClick(game); };
  main.Load.OnClick = [&game] { LoadClick(game); };
}

void SaveClick(TGameModel& game) { SaveGame(game); }

void LoadClick(TGameModel& game) { LoadGame(game); }

}  // namespace save_file
