// The keyboard focus at the front door: every control of every window of the
// game takes it exactly where its view says it does, so that what Tab
// reaches on a screen is what the driver and the page may focus.
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "core/control.h"
#include "input/control_view.h"
#include "input/front_door.h"
#include "model/frm_main.h"
#include "sim/scripted_platform.h"

namespace {

TEST(FrontDoorFocus, TakenWhereTheViewSaysSo) {
  TScriptedPlatform platform;
  TGame game(platform);
  game.CreateWindows();
  int taken = 0, refused = 0;
  bool chatTaken = false;
  for (const TGameModel::TWindowEntry& entry : game.WindowEntries()) {
    TWindow& window = *entry.window;
    window.SetVisible(true);
    // Every control shown and enabled, its page or panel with it: the chat's
    // text on a closed browser is as much a text read by Tab as on an open one.
    for (TControl* c : window.Controls()) {
      c->SetVisible(true);
      c->SetEnabled(true);
    }
    for (const TWidgetSpec& row : entry.table().widgets) {
      TControl& c = window.Control(row.name);
      const bool takes = ViewOf(entry.table(), row, &c).takesFocus;
      // Given by the window, the focus shows nothing and leaves the game as it is.
      const Refusal r = game.Input.Focus(c, FocusBy::Window);
      EXPECT_EQ(r, takes ? Refusal::None : Refusal::NotFocusable)
          << window.Name() << "." << row.name << ": " << TFrontDoor::Describe(r, window, &c);
      (takes ? taken : refused)++;
      if (window.Name() == "frmMain" && std::string(row.name) == "Label49")
        chatTaken = r == Refusal::None;
    }
    if (&window != game.frmMain.get()) window.SetVisible(false);
  }
  // Both sides are met, and the text read by Tab without a click among them.
  EXPECT_GT(taken, 0);
  EXPECT_GT(refused, 0);
  EXPECT_TRUE(chatTaken);
}

}  // namespace
