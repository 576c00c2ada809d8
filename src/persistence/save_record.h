#pragma once
// The save record: the 48 bytes of "SaveGave.sav", a row for each byte range
// in the order of the file. A row says where the range starts, how wide it
// is, which element of which game field it holds (by the field table's name,
// model/game_fields.h) and how the value is coded. The rows cover the record
// from its first byte to its last, each byte once (save_record.cpp checks it
// when it compiles); the record has no unused bytes. The encoder and the
// decoder (save_file.cpp) walk these rows and nothing else says where a
// field is saved.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

inline constexpr size_t kRecordSize = 48;

// How a row codes its value.
enum class SaveCode : uint8_t {
  Flag,           // one byte, 1 when set
  Narrow,         // unsigned in `width` bytes (1 or 2); a save whose narrow numbers do not
                  // all fit carries them at full width in the extension, in record order
  Signed32,       // four bytes, two's complement, low byte first
  CdPresence,     // one byte: 1 when the slot holds CdRomText()
  DiskCode,       // one byte: the place of the text in CodeTexts(DiskCode)
  SystemCode,     // one byte: the place of the text in CodeTexts(SystemCode)
  ProcessorCode,  // one byte: the place of the text in CodeTexts(ProcessorCode)
};

struct TRecordRow {
  uint8_t offset;
  uint8_t width;
  const char* field;  // its name in the field table
  uint8_t index = 0;  // the element, from 0 (slot 1 is 0); 0 for a field of one element
  SaveCode code;
};

// clang-format off
inline constexpr TRecordRow kSaveRecord[] = {
    {.offset = 0,  .width = 1, .field = "TopJobInvited",     .code = SaveCode::Flag},
    {.offset = 1,  .width = 1, .field = "HasGirlfriend",     .code = SaveCode::Flag},
    {.offset = 2,  .width = 1, .field = "DiscoVisits",       .code = SaveCode::Narrow},
    {.offset = 3,  .width = 1, .field = "HasMemory",         .code = SaveCode::Flag},
    {.offset = 4,  .width = 1, .field = "HasSoundCard",      .code = SaveCode::Flag},
    {.offset = 5,  .width = 1, .field = "HasMouseKeyboard",  .code = SaveCode::Flag},
    {.offset = 6,  .width = 1, .field = "HasHardDisk",       .code = SaveCode::Flag},
    {.offset = 7,  .width = 1, .field = "HasProcessor",      .code = SaveCode::Flag},
    {.offset = 8,  .width = 1, .field = "HasCdRom",          .code = SaveCode::Flag},
    {.offset = 9,  .width = 1, .field = "HasMonitor",        .code = SaveCode::Flag},
    {.offset = 10, .width = 1, .field = "HasSpeakers",       .code = SaveCode::Flag},
    {.offset = 11, .width = 1, .field = "HasModem",          .code = SaveCode::Flag},
    {.offset = 12, .width = 1, .field = "HasAntivirus",      .code = SaveCode::Flag},
    {.offset = 13, .width = 1, .field = "HasDoom3",          .code = SaveCode::Flag},
    {.offset = 14, .width = 1, .field = "MemoryMb",          .code = SaveCode::Narrow},
    {.offset = 15, .width = 1, .field = "CdRomSlots",        .index = 0, .code = SaveCode::CdPresence},
    {.offset = 16, .width = 1, .field = "CdRomSlots",        .index = 1, .code = SaveCode::CdPresence},
    {.offset = 17, .width = 1, .field = "CdRomSlots",        .index = 2, .code = SaveCode::CdPresence},
    {.offset = 18, .width = 1, .field = "CdRomSlots",        .index = 3, .code = SaveCode::CdPresence},
    {.offset = 19, .width = 1, .field = "HardDiskSlots",     .index = 0, .code = SaveCode::DiskCode},
    {.offset = 20, .width = 1, .field = "HardDiskSlots",     .index = 1, .code = SaveCode::DiskCode},
    {.offset = 21, .width = 1, .field = "HardDiskSlots",     .index = 2, .code = SaveCode::DiskCode},
    {.offset = 22, .width = 1, .field = "HardDiskSlots",     .index = 3, .code = SaveCode::DiskCode},
    {.offset = 23, .width = 1, .field = "HardDiskSlots",     .index = 4, .code = SaveCode::DiskCode},
    {.offset = 24, .width = 1, .field = "HardDiskSlots",     .index = 5, .code = SaveCode::DiskCode},
    {.offset = 25, .width = 1, .field = "HardDiskSlots",     .index = 6, .code = SaveCode::DiskCode},
    {.offset = 26, .width = 1, .field = "HardDiskSlots",     .index = 7, .code = SaveCode::DiskCode},
    {.offset = 27, .width = 1, .field = "OsName",            .code = SaveCode::SystemCode},
    {.offset = 28, .width = 1, .field = "ProcessorName",     .code = SaveCode::ProcessorCode},
    {.offset = 29, .width = 4, .field = "Money",             .code = SaveCode::Signed32},
    {.offset = 33, .width = 1, .field = "Mood",              .code = SaveCode::Narrow},
    {.offset = 34, .width = 1, .field = "Experience",        .code = SaveCode::Narrow},
    {.offset = 35, .width = 2, .field = "BankBalance",       .code = SaveCode::Narrow},
    {.offset = 37, .width = 1, .field = "Wage",              .code = SaveCode::Narrow},
    {.offset = 38, .width = 1, .field = "Infected",          .code = SaveCode::Flag},
    {.offset = 39, .width = 1, .field = "SiteCatch",         .code = SaveCode::Flag},
    {.offset = 40, .width = 1, .field = "PortalMember",      .code = SaveCode::Flag},
    {.offset = 41, .width = 1, .field = "HasMailbox",        .code = SaveCode::Flag},
    // Assembler, Basic, Pascal, C, Borland C++, Web Maker
    {.offset = 42, .width = 1, .field = "LanguageInstalled", .index = 0, .code = SaveCode::Flag},
    {.offset = 43, .width = 1, .field = "LanguageInstalled", .index = 1, .code = SaveCode::Flag},
    {.offset = 44, .width = 1, .field = "LanguageInstalled", .index = 2, .code = SaveCode::Flag},
    {.offset = 45, .width = 1, .field = "LanguageInstalled", .index = 3, .code = SaveCode::Flag},
    {.offset = 46, .width = 1, .field = "LanguageInstalled", .index = 4, .code = SaveCode::Flag},
    {.offset = 47, .width = 1, .field = "LanguageInstalled", .index = 5, .code = SaveCode::Flag},
};
// clang-format on

// How many rows are Narrow: the numbers of the extension.
inline constexpr size_t kNarrowNumbers = [] {
  size_t n = 0;
  for (const TRecordRow& row : kSaveRecord) n += row.code == SaveCode::Narrow ? 1 : 0;
  return n;
}();

// What the code bytes stand for, code 0 being "": the hard disks and the
// processors in the hardware catalogue's order, the systems in the software
// shop's. Empty for the other save codes.
std::span<const std::string> CodeTexts(SaveCode code);
// The text of a CD-ROM slot with a drive in it.
const char* CdRomText();
