#include "persistence/save_record.h"

#include <string_view>
#include <utility>
#include <vector>

#include "model/hard_catalogue.h"
#include "model/soft_catalogue.h"

namespace {

// Every row starts where the one before it ends, the first at 0 and the last
// ending at the record's end, with the width its code takes.
constexpr bool RowsCoverTheRecord() {
  size_t next = 0;
  for (const TRecordRow& row : kSaveRecord) {
    if (row.offset != next) return false;
    const bool fits = row.code == SaveCode::Signed32 ? row.width == 4
                      : row.code == SaveCode::Narrow ? row.width == 1 || row.width == 2
                                                     : row.width == 1;
    if (!fits) return false;
    next += row.width;
  }
  return next == kRecordSize;
}
static_assert(RowsCoverTheRecord(), "the save record's rows must tile its 48 bytes in order");

constexpr const TRecordRow& RowAt(size_t offset) {
  for (const TRecordRow& row : kSaveRecord)
    if (row.offset == offset) return row;
  return kSaveRecord[0];
}
constexpr bool Holds(size_t offset, std::string_view field, int index, SaveCode code) {
  const TRecordRow& row = RowAt(offset);
  return row.offset == offset && field == row.field && row.index == index && row.code == code;
}
// Landmarks of the stored format.
static_assert(Holds(0, "TopJobInvited", 0, SaveCode::Flag));
static_assert(Holds(15, "CdRomSlots", 0, SaveCode::CdPresence));
static_assert(Holds(26, "HardDiskSlots", 7, SaveCode::DiskCode));
static_assert(Holds(29, "Money", 0, SaveCode::Signed32));
static_assert(Holds(35, "BankBalance", 0, SaveCode::Narrow) && RowAt(35).width == 2);
static_assert(Holds(47, "LanguageInstalled", 5, SaveCode::Flag));
static_assert(kNarrowNumbers == 6);

std::vector<std::string> WithNone(std::vector<std::string> texts) {
  texts.insert(texts.begin(), "");
  return texts;
}

std::vector<std::string> HardTexts(HardGroup group) {
  std::vector<std::string> texts;
  for (const THardItem& item : HardItemsOf(group)) texts.push_back(item.text);
  return WithNone(std::move(texts));
}

std::vector<std::string> SystemTexts() {
  std::vector<std::string> texts;
  for (const TSoftItem& item : SoftCatalogue())
    if (item.kind == SoftKind::System) texts.push_back(item.caption);
  return WithNone(std::move(texts));
}

}  // namespace

std::span<const std::string> CodeTexts(SaveCode code) {
  static const std::vector<std::string> kDisks = HardTexts(HardGroup::HardDisk);
  static const std::vector<std::string> kProcessors = HardTexts(HardGroup::Processor);
  static const std::vector<std::string> kSystems = SystemTexts();
  switch (code) {
    case SaveCode::DiskCode: return kDisks;
    case SaveCode::ProcessorCode: return kProcessors;
    case SaveCode::SystemCode: return kSystems;
    default: return {};
  }
}

const char* CdRomText() { return HardItemsOf(HardGroup::CdRom).front().text; }
