// The simulated desktop in the main window as the screens give it: every
// control under its parent, what shows once the computer is complete, the
// scan's coloured results, the chat's face and the cursors. Pictures of the
// desktop with each of its windows open go to build/screenshots for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>

#include "app/game.h"
#include "model/frm_main.h"
#include "support/silent_media.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

namespace {

class DesktopScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start(false);
    main = game.View("frmMain");
    ASSERT_NE(main, nullptr);
  }
  QWidget* Find(const char* name) { return main->findChild<QWidget*>(name); }
  TfrmMain& form() { return *game.Game().frmMain; }

  // A complete computer with a few parts, as after some shopping.
  void BuyComputer() {
    TGameState& s = game.Game().GameState;
    s.HasMonitor = s.HasProcessor = s.HasHardDisk = s.HasMouseKeyboard = s.HasMemory = 1;
    s.ProcessorName = "Intel Pentium IV \"2200\"";
    s.MemoryMb = 256;
    s.OsName = "Windows 98";
    s.HardDiskSlots[0] = "40 Gb";
    s.HardDiskSlots[1] = "160 Gb";
    s.HardDiskSlots[2] = "20 Gb";
    s.CdRomSlots[0] = "700 Mb";
    s.HasModem = s.HasAntivirus = s.HasDoom3 = 1;
    for (TControl* part : {&form().Floppy1, &form().Aux, &form().Muzic, &form().Modems})
      part->SetVisible(true);
    form().UpdataTimer();
  }
  void Open(TControl& window, int left, int top) {
    for (TControl* w : {&form().Panel3, &form().Panel1, &form().Panel4}) w->SetVisible(false);
    window.SetLeft(left);
    window.SetTop(top);
    window.SetVisible(true);
  }
  void OpenPage(TControl& page) {
    for (TControl* p : {&form().Mail, &form().Job, &form().Dosug, &form().Panel5, &form().Progr})
      p->SetVisible(false);
    page.SetVisible(true);
  }
  void Shoot(const QString& file) {
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(dir);
    QApplication::processEvents();
    EXPECT_TRUE(main->grab().save(dir + "/" + file)) << file.toStdString();
  }

  TQtGame game{std::make_unique<TSilentMedia>()};
  TFormView* main = nullptr;
};

TEST_F(DesktopScreens, FacesAndCursorsAreTheScreens) {
  // The chat is set in a fixed-width face, so its 33-character pieces line up.
  EXPECT_TRUE(QFontInfo(Find("Label49")->font()).fixedPitch());
  EXPECT_EQ(Find("Hard1")->cursor().shape(), Qt::WhatsThisCursor);
  EXPECT_EQ(Find("Image15")->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(DesktopScreens, EveryDesktopControlOfTheGameHasItsWidgetUnderItsParent) {
  int count = 0;
  for (const TControl* c : form().Controls()) {
    bool onDesktop = false;
    for (const TControl* up = c; up && !onDesktop; up = up->Parent())
      onDesktop = up == &form().Desktop;
    if (!onDesktop) continue;
    ++count;
    QWidget* w = Find(c->Name().c_str());
    ASSERT_NE(w, nullptr) << c->Name();
    EXPECT_EQ(w->parentWidget()->objectName().toStdString(), c->Parent()->Name()) << c->Name();
  }
  EXPECT_GE(count, 97);  // the desktop, its windows and all they hold
}

TEST_F(DesktopScreens, DesktopShowsOnlyWithACompleteComputer) {
  EXPECT_FALSE(Find("Desktop")->isVisible());
  BuyComputer();
  EXPECT_TRUE(Find("Desktop")->isVisible());
  for (const char* icon : {"Image15", "Image16", "Image17", "Image18", "Image19"})
    EXPECT_TRUE(Find(icon)->isVisible()) << icon;
  for (const char* window : {"Panel3", "Panel1", "Panel4", "Panel6"})
    EXPECT_FALSE(Find(window)->isVisible()) << window;
}

// The scan's two results are coloured text on the scan window's own grey:
// the removed virus in red, the clean computer in green.
TEST_F(DesktopScreens, ScanResultsAreColouredTextOnTheWindow) {
  BuyComputer();
  Open(form().Panel1, 110, 75);
  struct Result {
    TControl* control;
    const char* name;
    bool (*inItsColour)(QColor);  // the letters' pixels, smoothed into the grey
  };
  const auto reddish = [](QColor c) { return c.red() - std::max(c.green(), c.blue()) > 60; };
  const auto greenish = [](QColor c) { return c.green() - std::max(c.red(), c.blue()) > 40; };
  for (const Result& r : {Result{&form().Label17, "Label17", reddish},
                          Result{&form().Label54, "Label54", greenish}}) {
    SCOPED_TRACE(r.name);
    form().Label17.SetVisible(false);
    form().Label54.SetVisible(false);
    r.control->SetVisible(true);
    QApplication::processEvents();
    QWidget* label = Find(r.name);
    const QImage shot = Find("Panel1")->grab(label->geometry()).toImage();
    const QColor window = QColor(0xD4, 0xD0, 0xC8);
    int inText = 0, inWindow = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        inText += r.inItsColour(c);
        inWindow += c == window;
      }
    }
    EXPECT_EQ(shot.pixelColor(0, 0), window);
    EXPECT_GT(inWindow, shot.width() * shot.height() / 2);  // mostly the window's grey
    EXPECT_GT(inText, 20);                                  // and the letters in colour
  }
}

TEST_F(DesktopScreens, PicturesOfTheDesktop) {
  BuyComputer();
  form().Svoystva.SetCaption("160 Gb");
  Open(form().Panel3, 90, 5);
  Shoot("desktop_my_computer.png");

  Open(form().Panel1, 110, 75);
  form().ProgressBar1.SetPosition(40);
  Shoot("desktop_scan.png");
  form().ProgressBar1.SetPosition(100);
  form().Label17.SetVisible(true);
  Shoot("desktop_scan_virus_removed.png");
  form().Panel1.SetVisible(false);

  for (int i = 1; i <= 6; i += 2) form().LanguageLabel(i).SetVisible(true);
  form().Panel6.SetVisible(true);
  Shoot("desktop_start_menu.png");
  form().Panel6.SetVisible(false);

  // The browser with each of its pages; the mailbox holds the first letter,
  // the portal shows what members see, the chat has a few lines.
  TGameState& s = game.Game().GameState;
  s.HasMailbox = s.PortalMember = 1;
  s.Experience = 155;
  form().UpdataTimer();
  form().Label49.SetCaption(
      "Привет я Маша давай дружить.                                      "
      "Наливай.                                                          "
      "Где мне найти хакера?                                             ");
  Open(form().Panel4, 45, 10);
  Shoot("browser_no_page.png");
  const std::pair<TControl*, const char*> pages[] = {{&form().Mail, "browser_mail.png"},
                                                     {&form().Job, "browser_job.png"},
                                                     {&form().Dosug, "browser_dosug.png"},
                                                     {&form().Panel5, "browser_chat.png"},
                                                     {&form().Progr, "browser_portal.png"}};
  for (const auto& [page, file] : pages) {
    OpenPage(*page);
    Shoot(file);
  }
}

}  // namespace
