#include "persistence/save_file.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/platform.h"
#include "core/regular_file.h"
#include "model/frm_main.h"
#include "model/game_fields.h"
#include "model/game_model.h"

namespace {

const char* const kLoadFailed = "Ошибка загрузки игры";
const char* const kSaveFailed = "Ошибка записи карты игры в файл `SaveGave.sav` ERROR";
constexpr char kExtensionTag[4] = {'K', 'V', 'X', '1'};

// One saved element of a field, at its place in the record.
struct TSavedCell {
  const TGameField* field;
  int index;
  size_t offset;
};

// Every saved element, in record order.
const std::vector<TSavedCell>& SavedCells() {
  static const std::vector<TSavedCell> cells = [] {
    std::vector<TSavedCell> all;
    for (const TGameField& f : GameFields())
      for (int i = 0; f.save.code != SaveCode::None && i < f.count; ++i)
        all.push_back({&f, i, f.save.offset + static_cast<size_t>(i) * f.save.width});
    std::sort(all.begin(), all.end(),
              [](const TSavedCell& a, const TSavedCell& b) { return a.offset < b.offset; });
    return all;
  }();
  return cells;
}

// The narrow numbers, in record order, which is the extension's order.
const std::vector<TSavedCell>& NarrowCells() {
  static const std::vector<TSavedCell> cells = [] {
    std::vector<TSavedCell> narrow;
    for (const TSavedCell& c : SavedCells())
      if (c.field->save.code == SaveCode::Narrow) narrow.push_back(c);
    return narrow;
  }();
  return cells;
}

size_t ExtensionSize() { return 4 + 4 * NarrowCells().size() + 4; }


int64_t NarrowMax(const TSavedCell& c) { return c.field->save.width == 1 ? 0xFF : 0xFFFF; }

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

int32_t RecordValue(const TRecord& r, const TSavedCell& c) {
  return static_cast<int32_t>(GetLE(&r[c.offset], c.field->save.width));
}

void PutRecord(TRecord& r, const TSavedCell& c, uint32_t v) {
  for (int i = 0; i < c.field->save.width; ++i) r[c.offset + i] = (v >> (8 * i)) & 0xFF;
}

bool Fits(const TSavedCell& c, int64_t v) { return v >= 0 && v <= NarrowMax(c); }

TRecord BuildRecord(TGameModel& game) {
  TRecord r{};
  for (const TSavedCell& c : SavedCells()) {
    const TFieldCell cell = CellOf(game, *c.field, c.index);
    uint8_t& at = r[c.offset];
    switch (const SaveCode code = c.field->save.code) {
      case SaveCode::Flag: at = cell.Number() != 0 ? 1 : 0; break;
      case SaveCode::Narrow:
        PutRecord(r, c, static_cast<uint32_t>(std::clamp(cell.Number(), int64_t{0}, NarrowMax(c))));
        break;
      case SaveCode::Signed32: PutRecord(r, c, static_cast<uint32_t>(cell.Number())); break;
      case SaveCode::CdPresence: at = cell.Text().empty() ? 0 : 1; break;
      case SaveCode::DiskCode:
      case SaveCode::SystemCode:
      case SaveCode::ProcessorCode: at = CodeOf(CodeTexts(code), cell.Text()); break;
      case SaveCode::None: break;
    }
  }
  return r;
}

std::optional<std::vector<int32_t>> ReadExtension(std::string_view rest, const TRecord& r) {
  const size_t size = ExtensionSize();
  if (rest.size() < size || rest.substr(0, 4) != std::string_view(kExtensionTag, 4))
    return std::nullopt;
  const auto* p = reinterpret_cast<const uint8_t*>(rest.data());
  if (GetLE(p + size - 4, 4) != Crc32(rest.substr(0, size - 4))) return std::nullopt;
  std::vector<int32_t> values;
  for (const TSavedCell& c : NarrowCells()) {
    values.push_back(static_cast<int32_t>(GetLE(p + 4 + 4 * values.size(), 4)));
    // An extension that disagrees with its record belongs to another save.
    if (std::clamp<int64_t>(values.back(), 0, NarrowMax(c)) != RecordValue(r, c))
      return std::nullopt;
  }
  return values;
}

}  // namespace

size_t LargestSaveBytes() { return 2 * kRecordSize + ExtensionSize(); }

std::string EncodeSave(const TGameModel& saved) {
  // Saving only reads the cells it is given.
  TGameModel& game = const_cast<TGameModel&>(saved);
  const TRecord r = BuildRecord(game);
  std::string out;
  for (uint8_t b : r) {
    if (b == 0x0A) out += '\x0D';
    out += static_cast<char>(b);
  }
  std::string ext(kExtensionTag, 4);
  bool allFit = true;
  for (const TSavedCell& c : NarrowCells()) {
    const int64_t v = CellOf(game, *c.field, c.index).Number();
    allFit = allFit && Fits(c, v);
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

void ApplySave(TGameModel& game, const TSavedGame& save) {
  const TRecord& r = save.record;
  size_t narrow = 0;
  for (const TSavedCell& c : SavedCells()) {
    const TFieldCell cell = CellOf(game, *c.field, c.index);
    const uint8_t at = r[c.offset];
    switch (const SaveCode code = c.field->save.code) {
      case SaveCode::Flag: cell.SetNumber(at != 0 ? 1 : 0); break;
      case SaveCode::Narrow:
        cell.SetNumber(save.fullNumbers ? (*save.fullNumbers)[narrow] : RecordValue(r, c));
        ++narrow;
        break;
      case SaveCode::Signed32: cell.SetNumber(static_cast<int32_t>(RecordValue(r, c))); break;
      case SaveCode::CdPresence: cell.SetText(at != 0 ? CdRomText() : ""); break;
      case SaveCode::DiskCode:
      case SaveCode::SystemCode:
      case SaveCode::ProcessorCode:
        // A code beyond its table leaves the text as it was.
        if (at < CodeTexts(code).size()) cell.SetText(CodeTexts(code)[at]);
        break;
      case SaveCode::None: break;
    }
  }
}

void SaveGame(TGameModel& game) {
  if (!ReplaceFile(kSaveFileName, EncodeSave(game))) game.Platform.ShowMessage(kSaveFailed);
}

void LoadGame(TGameModel& game) {
  // No file, a folder, a pipe, a device, a file longer than any save (or one
  // that grows past that while it is read), a read error or a file cut
  // short: the message, and nothing changes.
  const TRegularFile file = ReadRegularFile(kSaveFileName, LargestSaveBytes());
  const std::optional<TSavedGame> save =
      file.fault == TRegularFile::Fault::None ? DecodeSave(file.bytes) : std::nullopt;
  if (!save) return game.Platform.ShowMessage(kLoadFailed);
  ApplySave(game, *save);
}

void TfrmMain::SaveClick() { SaveGame(game_); }

void TfrmMain::LoadClick() { LoadGame(game_); }
