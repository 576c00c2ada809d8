#include "model/game_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/control.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "model/registry.h"
#include "persistence/save_file.h"
#include "persistence/save_record.h"
#include "sim/scripted_platform.h"
#include "tick/refresh_tick.h"

namespace {

using Strings = std::vector<std::string>;

// How the save record codes an element of a field; nullopt when it is not saved.
std::optional<SaveCode> SavedAs(const TGameField& f, int index) {
  for (const TRecordRow& row : kSaveRecord)
    if (std::string_view(row.field) == f.name && row.index == index) return row.code;
  return std::nullopt;
}

class Fields : public ::testing::Test {
 protected:
  std::vector<std::string> StatePaths() {
    std::vector<std::string> paths;
    ForEachPath(game, [&paths](const std::string& p) {
      if (p.starts_with("GameState.")) paths.push_back(p.substr(10));
    });
    return paths;
  }
  TValue Get(const std::string& path) { return ResolvePath(game, "GameState." + path)->get(); }
  void Set(const std::string& path, TValue v) { ResolvePath(game, "GameState." + path)->set(v); }
  static TValue Num(int64_t n) { return {n, {}}; }
  static TValue Text(std::string t) { return {0, std::move(t)}; }

  TScriptedPlatform platform;
  TGame game{platform};
};

// The order the driver's dump lists them in: plain numbers, flags, texts,
// then the numbered fields.
TEST_F(Fields, PathsKeepTheirOrder) {
  std::string expected =
      "Money BankBalance Wage Mood Experience ShopPrice DiscoVisits MemoryMb ChurnCounter "
      "HasMailbox PortalMember TopJobInvited HasGirlfriend Infected SiteCatch HasMonitor "
      "HasProcessor HasHardDisk HasMemory HasMouseKeyboard HasCdRom HasSoundCard HasSpeakers "
      "HasModem HasAntivirus HasDoom3 DefectRetry CheatKey1 CheatKey2 CheatKey3 MusicStarted "
      "ProcessorName OsName";
  for (int i = 1; i <= 8; ++i) expected += " HardDiskSlots[" + std::to_string(i) + "]";
  for (int i = 1; i <= 4; ++i) expected += " CdRomSlots[" + std::to_string(i) + "]";
  for (int i = 1; i <= 6; ++i) expected += " LanguageInstalled[" + std::to_string(i) + "]";
  std::string got;
  for (const std::string& p : StatePaths()) got += (got.empty() ? "" : " ") + p;
  EXPECT_EQ(got, expected);
}

TEST_F(Fields, ProgramStartThenANewGameResetsItsFieldsAndKeepsTheRest) {
  // Program start: all 0 or "" but these.
  const std::map<std::string, TValue> start = {{"Money", Num(12000)}, {"Mood", Num(101)}};
  for (const std::string& p : StatePaths()) {
    const TValue blank =
        ResolvePath(game, "GameState." + p)->type == ValueType::Text ? Text("") : Num(0);
    EXPECT_EQ(Get(p), start.contains(p) ? start.at(p) : blank) << p;
  }
  EXPECT_TRUE(game.GameState == TGameState());

  // Everything set to something a new game would not leave there.
  for (const std::string& p : StatePaths())
    Set(p,
        ResolvePath(game, "GameState." + p)->type == ValueType::Text ? Text("P IV 3500") : Num(1));
  std::map<std::string, TValue> reset = {
      {"Money", Num(12000)},  {"BankBalance", Num(0)}, {"Mood", Num(100)},
      {"Experience", Num(0)}, {"HasMailbox", Num(0)},  {"PortalMember", Num(0)},
      {"OsName", Text("")},
  };
  for (int i = 1; i <= 8; ++i) reset["HardDiskSlots[" + std::to_string(i) + "]"] = Text("");
  for (int i = 1; i <= 6; ++i) reset["LanguageInstalled[" + std::to_string(i) + "]"] = Num(0);

  for (int round = 1; round <= 2; ++round) {  // twice gives the same as once
    refresh_tick::NewClick(game);
    for (const std::string& p : StatePaths()) {
      const bool text = ResolvePath(game, "GameState." + p)->type == ValueType::Text;
      const TValue kept = text ? Text("P IV 3500") : Num(1);
      EXPECT_EQ(Get(p), reset.contains(p) ? reset.at(p) : kept) << p << ", round " << round;
    }
  }
}

TEST_F(Fields, ANewGameHidesTheToolLabelsAfterEnablingTheShopsButtons) {
  game.CreateWindows();
  game.frmHard->Find("Button5")->SetEnabled(false);
  game.frmMain->LanguageLabel(2).SetVisible(true);
  std::vector<std::string> changes;
  for (TWindow* w :
       {static_cast<TWindow*>(game.frmMain.get()), static_cast<TWindow*>(game.frmHard.get())})
    w->SetChangeListener([&changes](TControl& c, Prop) { changes.push_back(c.Name()); });
  refresh_tick::NewClick(game);
  // Button29, the ISDN modem, starts disabled.
  EXPECT_EQ(changes, (Strings{"Button5", "Button29", "Label58"}));
}

// Every saved field comes back from its bytes, the tool labels included,
// and the unsaved ones are left as they were.
TEST_F(Fields, EverySavedFieldComesBackFromItsSave) {
  int n = 0;
  for (const TGameField& f : GameFields()) {
    for (int i = 0; i < f.count; ++i) {
      const TFieldCell cell = CellOf(game, f, i);
      ++n;
      const std::optional<SaveCode> code = SavedAs(f, i);
      if (!code) continue;
      switch (*code) {
        case SaveCode::Narrow: cell.SetNumber(n); break;
        case SaveCode::Signed32: cell.SetNumber(-123456789); break;
        case SaveCode::CdPresence: cell.SetText(i % 2 ? CdRomText() : ""); break;
        case SaveCode::DiskCode:
        case SaveCode::SystemCode:
        case SaveCode::ProcessorCode: {
          const auto texts = CodeTexts(*code);
          cell.SetText(texts[1 + (n % (texts.size() - 1))]);
          break;
        }
        case SaveCode::Flag: cell.SetNumber(n % 3 ? 1 : 0); break;
      }
    }
  }
  const std::string bytes = EncodeSave(game);

  TScriptedPlatform otherPlatform;
  TGame other(otherPlatform);
  other.GameState.ShopPrice = 77;
  other.GameState.CheatKey2 = 1;
  const auto save = DecodeSave(bytes);
  ASSERT_TRUE(save);
  ApplySave(other, *save);
  for (const TGameField& f : GameFields())
    for (int i = 0; i < f.count; ++i) {
      SCOPED_TRACE(std::string(f.name) + "[" + std::to_string(i + 1) + "]");
      const TFieldCell mine = CellOf(game, f, i), theirs = CellOf(other, f, i);
      if (!SavedAs(f, i)) continue;
      EXPECT_EQ(theirs.Number(), mine.Number());
      EXPECT_EQ(theirs.Text(), mine.Text());
    }
  EXPECT_EQ(other.GameState.ShopPrice, 77);
  EXPECT_EQ(other.GameState.CheatKey2, 1);
}

}  // namespace
