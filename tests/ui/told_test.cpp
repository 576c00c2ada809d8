// What the Qt screen tells a screen reader as it happens, as the game's
// announcements decide it: the texts on the main window's notice boards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include "app/game.h"
#include "desktop/desktop.h"
#include "model/frm_main.h"
#include "support/silent_media.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

namespace {

class Told : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start(false);
    TGameState& s = state().GameState;
    s.HasMonitor = s.HasProcessor = s.HasHardDisk = s.HasMouseKeyboard = s.HasMemory = 1;
    s.ProcessorName = "P I 166";
    s.OsName = "Windows 95";
    s.HasModem = s.HasAntivirus = 1;
    main().SetVisible(true);
    main().UpdataTimer();
  }
  TGame& state() { return game.Game(); }
  TfrmMain& main() { return *state().frmMain; }
  void Click(TControl& c) { state().Input.Click(c); }
  // TNotice has no meta-object of its own: found by name.
  QList<QWidget*> Notices() { return game.View("frmMain")->findChildren<QWidget*>("Notice"); }
  // What the notice boards hold: each text said lately, on a board of its own.
  QStringList Said() {
    QStringList said;
    QApplication::processEvents();  // what came into sight is told after the event
    for (const QWidget* notice : Notices()) said << notice->accessibleName();
    return said;
  }

  TQtGame game{std::make_unique<TSilentMedia>()};
};

TEST_F(Told, TheScansResultIsSaidAsItAppearsAndNotWhileItsWindowIsClosed) {
  const QString found = "Вирусы не обнаружены ... Ok";
  Click(main().Image17);
  for (int i = 0; i < 99; ++i) desktop::VirusTimer(state());
  EXPECT_FALSE(Said().contains(found));
  desktop::VirusTimer(state());
  EXPECT_TRUE(Said().contains(found)) << Said().join(" | ").toStdString();

  // Closed, the window tells nothing of the scan that goes on unseen.
  Click(main().Image17);
  Click(main().Label16);
  for (QWidget* notice : Notices()) notice->setAccessibleName({});
  ASSERT_FALSE(main().Panel1.Visible());
  for (int i = 0; i < 100; ++i) desktop::VirusTimer(state());
  EXPECT_FALSE(Said().contains(found)) << Said().join(" | ").toStdString();
}

TEST_F(Told, TwoThingsSaidInOneTurnAreBothHeard) {
  // A new game's cash and mood come in one refresh tick.
  state().GameState.Money = 100;
  state().GameState.Mood = 40;
  main().UpdataTimer();
  state().GameState.Money = 12000;
  state().GameState.Mood = 100;
  main().UpdataTimer();
  EXPECT_TRUE(Said().contains("Ваши деньги 12000")) << Said().join(" | ").toStdString();
  EXPECT_TRUE(Said().contains("Настроение 100 %")) << Said().join(" | ").toStdString();
}

TEST_F(Told, TheScanRunByTheClocksSaysItsResultAtItsEnd) {
  const QString found = "Вирусы не обнаружены ... Ok";
  int64_t now = game.Platform().NowMs();
  Click(main().Image17);
  for (int i = 0; i < 1050; ++i) {
    state().GameState.Mood = 100;  // the game goes on meanwhile
    state().Input.Wake(now += 100);
  }
  EXPECT_TRUE(main().Label54.Visible());
  EXPECT_TRUE(Said().contains(found)) << Said().join(" | ").toStdString();
}

}  // namespace
