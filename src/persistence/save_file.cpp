#include "persistence/save_file.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "model/frm_main.h"
#include "model/game_model.h"
#include "core/platform.h"

namespace {

const char* const kLoadFailed = "Ошибка загрузки игры";
const char* const kSaveFailed = "Ошибка записи карты игры в файл `SaveGave.sav` ERROR";
constexpr char kExtensionTag[4] = {'K', 'V', 'X', '1'};
constexpr size_t kExtensionSize = 4 + 6 * 4 + 4;
// The most a save's bytes can take: every record byte 0x0A doubled, then the
// extension. Whatever follows is ignored, so it is not read.
constexpr size_t kMaxSaveBytes = 2 * kRecordSize + kExtensionSize;

// The texts the codes stand for; code 0 is always "".
constexpr const char* kDiskTexts[] = {"",      "100 Mb", "800 Mb", "1 Gb",  "4 Gb",
                                      "20 Gb", "40 Gb",  "80 Gb",  "160 Gb"};
constexpr const char* kSystemTexts[] = {"",           "Windows 95", "Windows 98", "Windows ME",
                                        "Windows NT", "Windows XP", "Win Server"};
constexpr const char* kProcessorTexts[] = {"",           "P I 166",   "P II 400",
                                           "P II 533",   "P III 735", "P III 1066",
                                           "P IV 1866",  "P IV 2200", "P IV 3500"};

// Record offsets of the fields that are not simple flags.
enum Offset : size_t {
  kDiscoVisits = 2, kMemoryMb = 14, kCdRomSlots = 15, kHardDiskSlots = 19, kOsName = 27,
  kProcessorName = 28, kMoney = 29, kMood = 33, kExperience = 34, kBankBalance = 35,
  kWage = 37, kLanguages = 42,
};

struct TFlagField {
  size_t offset;
  Flag TGameState::*member;
};
constexpr TFlagField kFlags[] = {
    {0, &TGameState::TopJobInvited}, {1, &TGameState::HasGirlfriend},
    {3, &TGameState::HasMemory},     {4, &TGameState::HasSoundCard},
    {5, &TGameState::HasMouseKeyboard}, {6, &TGameState::HasHardDisk},
    {7, &TGameState::HasProcessor},  {8, &TGameState::HasCdRom},
    {9, &TGameState::HasMonitor},    {10, &TGameState::HasSpeakers},
    {11, &TGameState::HasModem},     {12, &TGameState::HasAntivirus},
    {13, &TGameState::HasDoom3},     {38, &TGameState::Infected},
    {39, &TGameState::SiteCatch},    {40, &TGameState::PortalMember},
    {41, &TGameState::HasMailbox},
};

// The six narrow numbers, in the extension's order, with their field widths.
struct TNarrowField {
  size_t offset;
  int32_t TGameState::*member;
  int32_t max;  // 255 or 65535; the minimum is 0
};
constexpr TNarrowField kNarrow[6] = {
    {kDiscoVisits, &TGameState::DiscoVisits, 255}, {kMemoryMb, &TGameState::MemoryMb, 255},
    {kMood, &TGameState::Mood, 255},               {kExperience, &TGameState::Experience, 255},
    {kBankBalance, &TGameState::BankBalance, 65535}, {kWage, &TGameState::Wage, 255},
};

uint8_t CodeOf(std::span<const char* const> texts, const std::string& text) {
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

int32_t FieldValue(const TRecord& r, const TNarrowField& f) {
  return static_cast<int32_t>(GetLE(&r[f.offset], f.max == 255 ? 1 : 2));
}

TRecord BuildRecord(const TGameModel& game) {
  const TGameState& s = game.GameState;
  TRecord r{};
  for (const TFlagField& f : kFlags) r[f.offset] = s.*f.member != 0 ? 1 : 0;
  for (const TNarrowField& f : kNarrow) {
    const uint32_t v = static_cast<uint32_t>(std::clamp(s.*f.member, 0, f.max));
    r[f.offset] = v & 0xFF;
    if (f.max > 255) r[f.offset + 1] = (v >> 8) & 0xFF;
  }
  for (size_t i = 0; i < 4; ++i) r[kCdRomSlots + i] = s.CdRomSlots[i].empty() ? 0 : 1;
  for (size_t i = 0; i < 8; ++i) r[kHardDiskSlots + i] = CodeOf(kDiskTexts, s.HardDiskSlots[i]);
  r[kOsName] = CodeOf(kSystemTexts, s.OsName);
  r[kProcessorName] = CodeOf(kProcessorTexts, s.ProcessorName);
  for (int i = 0; i < 4; ++i)
    r[kMoney + i] = (static_cast<uint32_t>(s.Money) >> (8 * i)) & 0xFF;
  for (int i = 0; i < 6; ++i)
    r[kLanguages + i] = game.frmMain->LanguageLabel(i + 1).Visible() ? 1 : 0;
  return r;
}

std::optional<std::array<int32_t, 6>> ReadExtension(std::string_view rest, const TRecord& r) {
  if (rest.size() < kExtensionSize || rest.substr(0, 4) != std::string_view(kExtensionTag, 4))
    return std::nullopt;
  const auto* p = reinterpret_cast<const uint8_t*>(rest.data());
  if (GetLE(p + kExtensionSize - 4, 4) != Crc32(rest.substr(0, kExtensionSize - 4)))
    return std::nullopt;
  std::array<int32_t, 6> values{};
  for (size_t i = 0; i < 6; ++i) {
    values[i] = static_cast<int32_t>(GetLE(p + 4 + 4 * i, 4));
    // An extension that disagrees with its record belongs to another save.
    if (std::clamp(values[i], 0, kNarrow[i].max) != FieldValue(r, kNarrow[i])) return std::nullopt;
  }
  return values;
}

}  // namespace

std::string EncodeSave(const TGameModel& game) {
  const TRecord r = BuildRecord(game);
  std::string out;
  for (uint8_t b : r) {
    if (b == 0x0A) out += '\x0D';
    out += static_cast<char>(b);
  }
  const TGameState& s = game.GameState;
  const bool allFit = std::all_of(std::begin(kNarrow), std::end(kNarrow), [&](const auto& f) {
    return s.*f.member >= 0 && s.*f.member <= f.max;
  });
  if (allFit) return out;
  std::string ext(kExtensionTag, 4);
  for (const TNarrowField& f : kNarrow) PutLE(ext, static_cast<uint32_t>(s.*f.member), 4);
  PutLE(ext, Crc32(ext), 4);
  return out + ext;
}

std::optional<TSavedGame> DecodeSave(std::string_view bytes) {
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
  TGameState& s = game.GameState;
  const TRecord& r = save.record;
  for (const TFlagField& f : kFlags) s.*f.member = r[f.offset] != 0 ? 1 : 0;
  for (size_t i = 0; i < 6; ++i)
    s.*kNarrow[i].member = save.fullNumbers ? (*save.fullNumbers)[i] : FieldValue(r, kNarrow[i]);
  for (size_t i = 0; i < 4; ++i) s.CdRomSlots[i] = r[kCdRomSlots + i] != 0 ? "700 Mb" : "";
  // A code beyond its table leaves the text as it was.
  for (size_t i = 0; i < 8; ++i)
    if (r[kHardDiskSlots + i] < std::size(kDiskTexts))
      s.HardDiskSlots[i] = kDiskTexts[r[kHardDiskSlots + i]];
  if (r[kOsName] < std::size(kSystemTexts)) s.OsName = kSystemTexts[r[kOsName]];
  if (r[kProcessorName] < std::size(kProcessorTexts))
    s.ProcessorName = kProcessorTexts[r[kProcessorName]];
  s.Money = static_cast<int32_t>(GetLE(&r[kMoney], 4));
  for (int i = 0; i < 6; ++i) game.frmMain->LanguageLabel(i + 1).SetVisible(r[kLanguages + i] != 0);
}

void SaveGame(TGameModel& game) {
  if (!ReplaceFile(kSaveFileName, EncodeSave(game))) game.Platform.ShowMessage(kSaveFailed);
}

void LoadGame(TGameModel& game) {
  // No file, a folder, a pipe, a device, a file far too large, a read error or
  // a file cut short: the message, and nothing changes.
  const std::optional<std::string> bytes =
      ReadRegularFile(kSaveFileName, kMaxSaveFileBytes, kMaxSaveBytes);
  const std::optional<TSavedGame> save = bytes ? DecodeSave(*bytes) : std::nullopt;
  if (!save) return game.Platform.ShowMessage(kLoadFailed);
  ApplySave(game, *save);
}

void TfrmMain::SaveClick() { SaveGame(game_); }

void TfrmMain::LoadClick() { LoadGame(game_); }
