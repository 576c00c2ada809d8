#include "persistence/save_record.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_fields.h"

namespace {

using Strings = std::vector<std::string>;

// What the stored saves hold: a reordered catalogue must not change these.
TEST(SaveCodes, ComeFromTheCataloguesInTheStoredOrder) {
  const auto texts = [](SaveCode code) {
    return Strings(CodeTexts(code).begin(), CodeTexts(code).end());
  };
  EXPECT_EQ(texts(SaveCode::DiskCode),
            (Strings{"", "100 Mb", "800 Mb", "1 Gb", "4 Gb", "20 Gb", "40 Gb", "80 Gb", "160 Gb"}));
  EXPECT_EQ(texts(SaveCode::SystemCode), (Strings{"", "Windows 95", "Windows 98", "Windows ME",
                                                  "Windows NT", "Windows XP", "Win Server"}));
  EXPECT_EQ(texts(SaveCode::ProcessorCode),
            (Strings{"", "P I 166", "P II 400", "P II 533", "P III 735", "P III 1066", "P IV 1866",
                     "P IV 2200", "P IV 3500"}));
  EXPECT_STREQ(CdRomText(), "700 Mb");
  EXPECT_TRUE(CodeTexts(SaveCode::Flag).empty());
}

struct TStoredField {
  const char* name;
  SaveCode code;
  int offset, width, count;
};

// The stored record, field by field: every byte of the 48 once, in order.
TEST(SaveRecord, IsTheStoredRecord) {
  using C = SaveCode;
  const TStoredField stored[] = {
      {"TopJobInvited", C::Flag, 0, 1, 1},
      {"HasGirlfriend", C::Flag, 1, 1, 1},
      {"DiscoVisits", C::Narrow, 2, 1, 1},
      {"HasMemory", C::Flag, 3, 1, 1},
      {"HasSoundCard", C::Flag, 4, 1, 1},
      {"HasMouseKeyboard", C::Flag, 5, 1, 1},
      {"HasHardDisk", C::Flag, 6, 1, 1},
      {"HasProcessor", C::Flag, 7, 1, 1},
      {"HasCdRom", C::Flag, 8, 1, 1},
      {"HasMonitor", C::Flag, 9, 1, 1},
      {"HasSpeakers", C::Flag, 10, 1, 1},
      {"HasModem", C::Flag, 11, 1, 1},
      {"HasAntivirus", C::Flag, 12, 1, 1},
      {"HasDoom3", C::Flag, 13, 1, 1},
      {"MemoryMb", C::Narrow, 14, 1, 1},
      {"CdRomSlots", C::CdPresence, 15, 1, 4},
      {"HardDiskSlots", C::DiskCode, 19, 1, 8},
      {"OsName", C::SystemCode, 27, 1, 1},
      {"ProcessorName", C::ProcessorCode, 28, 1, 1},
      {"Money", C::Signed32, 29, 4, 1},
      {"Mood", C::Narrow, 33, 1, 1},
      {"Experience", C::Narrow, 34, 1, 1},
      {"BankBalance", C::Narrow, 35, 2, 1},
      {"Wage", C::Narrow, 37, 1, 1},
      {"Infected", C::Flag, 38, 1, 1},
      {"SiteCatch", C::Flag, 39, 1, 1},
      {"PortalMember", C::Flag, 40, 1, 1},
      {"HasMailbox", C::Flag, 41, 1, 1},
      {"LanguageInstalled", C::Flag, 42, 1, 6},
  };
  // The rows, the elements of a field joined: slot after slot, alike.
  std::vector<TStoredField> saved;
  for (const TRecordRow& row : kSaveRecord) {
    SCOPED_TRACE(std::string(row.field) + "[" + std::to_string(row.index + 1) + "]");
    if (!saved.empty() && std::string_view(saved.back().name) == row.field) {
      TStoredField& field = saved.back();
      EXPECT_EQ(row.index, field.count);
      EXPECT_EQ(row.code, field.code);
      EXPECT_EQ(row.width, field.width);
      ++field.count;
      continue;
    }
    EXPECT_EQ(row.index, 0);
    saved.push_back({row.field, row.code, row.offset, row.width, 1});
  }
  ASSERT_EQ(saved.size(), std::size(stored));
  int next = 0;
  for (size_t i = 0; i < saved.size(); ++i) {
    const TStoredField& f = saved[i];
    const TStoredField& s = stored[i];
    SCOPED_TRACE(s.name);
    EXPECT_STREQ(f.name, s.name);
    EXPECT_EQ(f.code, s.code);
    EXPECT_EQ(f.offset, s.offset);
    EXPECT_EQ(f.width, s.width);
    EXPECT_EQ(f.count, s.count);
    EXPECT_EQ(f.offset, next);
    next = f.offset + f.width * f.count;
  }
  EXPECT_EQ(next, static_cast<int>(kRecordSize));
}

FieldType TypeFor(SaveCode code) {
  switch (code) {
    case SaveCode::Flag: return FieldType::Flag;
    case SaveCode::Narrow:
    case SaveCode::Signed32: return FieldType::Int32;
    default: return FieldType::Text;
  }
}

// Each row names an element of a field of the game, of a type its code
// holds, and a saved field is saved whole, each element by one row.
TEST(SaveRecord, RowsNameEachElementOfTheSavedFieldsOnce) {
  std::map<std::string, std::vector<int>> rowsPerElement;
  for (const TRecordRow& row : kSaveRecord) {
    SCOPED_TRACE(std::string(row.field) + "[" + std::to_string(row.index + 1) + "]");
    const TGameField* field = FindField(row.field);
    ASSERT_NE(field, nullptr);
    ASSERT_LT(row.index, field->count);
    EXPECT_EQ(field->type, TypeFor(row.code));
    std::vector<int>& rows = rowsPerElement[row.field];
    rows.resize(static_cast<size_t>(field->count));
    ++rows[row.index];
  }
  for (const auto& [name, rows] : rowsPerElement)
    EXPECT_EQ(rows, std::vector<int>(rows.size(), 1)) << name;
}

}  // namespace
