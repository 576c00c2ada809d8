// The game's boxes and modal windows: the same box is never open twice, and
// nested loops stop at a bound instead of running the stack out.
#include "core/modal_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/game.h"
#include "model/brc.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "model/frm_soft.h"
#include "scenario/script_text.h"
#include "shops/defect_dialog.h"
#include "shops/hardware_shop.h"
#include "shops/software_shop.h"
#include "sim/scripted_platform.h"

namespace {

// A platform whose every box runs `inside` as its nested loop.
class TNestingPlatform : public TScriptedPlatform {
 public:
  std::function<void()> inside;
  int boxes = 0;
  int deepest = 0;
  int depth = 0;
  std::string refused;

  void ShowMessage(const std::string&) override { Nest(); }
  void ShowWarning(const std::string&, const std::string&) override { Nest(); }
  void ShowError(const std::string&) override { Nest(); }
  void ModalRefused(const std::string& why) override { refused = why; }
  // Nobody answers: each box stays shown until its loop returns.
  bool BoxShown(const std::string&) const override { return true; }

 private:
  void Nest() {
    ++boxes;
    ++depth;
    deepest = std::max(deepest, depth);
    if (inside) inside();
    --depth;
  }
};

}  // namespace

TEST(ModalGuard, TheSameBoxIsNotOpenedAgainWhileItIsOpen) {
  TNestingPlatform inner;
  TModalGuard guard(inner);
  int clicks = 0;
  // Every box "clicks" the out-of-stock item again while it is open, ten times.
  inner.inside = [&] {
    while (clicks < 10) {
      ++clicks;
      guard.ShowWarning("Извините у нас эти диски закончились", "Внимание");
    }
  };
  guard.ShowWarning("Извините у нас эти диски закончились", "Внимание");
  EXPECT_EQ(inner.boxes, 1);
  EXPECT_EQ(guard.Depth(), 0);

  // A different text, or the same text in another kind of box, does open.
  inner.inside = [&] {
    inner.inside = nullptr;
    guard.ShowMessage("Извините у нас эти диски закончились");
    guard.ShowWarning("Извините у нас эти диски закончились", "Другой заголовок");
  };
  guard.ShowWarning("Извините у нас эти диски закончились", "Внимание");
  EXPECT_EQ(inner.boxes, 4);
  EXPECT_EQ(inner.deepest, 2);
}

TEST(ModalGuard, NestedLoopsStopAtTheBoundAndThePlatformIsTold) {
  TNestingPlatform inner;
  TModalGuard guard(inner);
  int next = 0;
  inner.inside = [&] { guard.ShowError("ошибка " + std::to_string(++next)); };
  guard.ShowError("ошибка 0");
  EXPECT_EQ(inner.deepest, TModalGuard::kMaxDepth);
  EXPECT_NE(inner.refused, "");
  EXPECT_EQ(guard.Depth(), 0);
  // Once the loops have closed, boxes open again.
  inner.inside = nullptr;
  inner.refused.clear();
  guard.ShowError("ещё одна");
  EXPECT_EQ(inner.refused, "");
}

TEST(ModalGuard, TheDriverStopsWithAnErrorAtTheBound) {
  TScriptedPlatform platform;
  TGame game(platform);
  int next = 0;
  platform.SetNestedLoop(
      [&](const std::function<bool()>&) { game.Platform.ShowMessage(std::to_string(++next)); });
  EXPECT_THROW(game.Platform.ShowMessage("0"), TScriptError);
  EXPECT_EQ(next, TModalGuard::kMaxDepth);
}

TEST(ModalGuard, AGameOverWhileItsQuestionIsOpenLeavesTheAnswerToThatQuestion) {
  TScriptedPlatform platform;
  TGame game(platform);
  platform.SetFrontDoor(&game.Input);
  game.frmMain->SetVisible(true);
  game.CreateWindows();
  int questions = 0;
  platform.SetNestedLoop([&](const std::function<bool()>&) {
    ++questions;
    game.GameOver();  // the virus countdown ends the game too, under the question
    EXPECT_FALSE(platform.Terminated());
    TOpenModal& top = *platform.Modals().back();
    top.yes = true;
    top.closed = true;
  });
  game.GameState.Mood = -1;
  game.GameOver();
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(platform.Terminated());
  EXPECT_EQ(game.GameState.Mood, 100);  // Yes: a new game
}

// A purchase whose defective-goods dialog the guard refuses (it is open
// already further out) was not answered: it sells nothing and charges
// nothing, whatever answer an earlier dialog left behind.
TEST(ModalGuard, ARefusedDefectDialogSellsNothing) {
  TScriptedPlatform platform;
  TGame game(platform);
  game.CreateWindows();
  TGameState& s = game.GameState;
  struct TCase {
    const char* what;
    std::function<void()> click;  // a defective item, given the seed below
  };
  const TCase cases[] = {
      {"8 Mb of memory", [&] { hardware_shop::ItemClick(game, 9); }},
      {"DOOM3", [&] { software_shop::ItemClick(game, 13); }},
  };
  for (const TCase& c : cases) {
    s.DefectRetry = 1;  // "take another one", left from an earlier purchase
    const int32_t money = s.Money;
    int loops = 0;
    platform.SetNestedLoop([&](const std::function<bool()>& done) {
      ++loops;
      game.RandomState.L = 2;  // draws 2: defective at once
      game.RandomState.H = 0;
      c.click();
      defect_dialog::Button2Click(game);
      EXPECT_TRUE(done());
    });
    ASSERT_TRUE(game.Platform.ShowModal(*game.BRC)) << c.what;
    EXPECT_EQ(loops, 1) << c.what;
    EXPECT_EQ(s.Money, money) << c.what;
    EXPECT_EQ(s.MemoryMb, 0) << c.what;
    EXPECT_EQ(s.HasDoom3, 0) << c.what;
    EXPECT_FALSE(game.BRC->Visible()) << c.what;
  }
}
