// The game's boxes and modal windows: the same box is never open twice, and
// nested loops stop at a bound instead of running the stack out.
#include "core/modal_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/frm_main.h"
#include "app/game.h"
#include "sim/script_text.h"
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
  platform.SetClocks(&game.frmMain->Timers);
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
