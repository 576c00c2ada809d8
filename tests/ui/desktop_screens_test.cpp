// The simulated desktop in the main window as the screens give it: each
// window, close box, slot icon, favourite, job link and Start menu line under
// its parent, at its place, with its size and caption. Pictures of the
// desktop with each of its windows open go to build/screenshots for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include "model/frm_main.h"
#include "app/game.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"
#include "support/silent_media.h"

namespace {

struct Place {
  const char* control;
  const char* parent;
  int left, top;
  int width, height;    // 0 x 0: a label that takes the size of its text
  const char* caption;  // nullptr: not checked
};

class DesktopScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start(false);
    main = game.View("frmMain");
    ASSERT_NE(main, nullptr);
  }
  QWidget* Find(const char* name) { return main->findChild<QWidget*>(name); }
  TfrmMain& form() { return *game.Game().frmMain; }

  void Check(const Place& p) {
    QWidget* w = Find(p.control);
    ASSERT_NE(w, nullptr) << p.control;
    ASSERT_NE(w->parentWidget(), nullptr) << p.control;
    EXPECT_EQ(w->parentWidget()->objectName(), p.parent) << p.control;
    EXPECT_EQ(w->pos(), QPoint(p.left, p.top)) << p.control;
    auto* label = qobject_cast<QLabel*>(w);
    if (p.width > 0) {
      EXPECT_EQ(w->size(), QSize(p.width, p.height)) << p.control;
    } else {
      ASSERT_NE(label, nullptr) << p.control;
      const QFontMetrics metrics(label->font());
      EXPECT_GE(w->width(), metrics.horizontalAdvance(label->text())) << p.control;
      EXPECT_GE(w->height(), metrics.height()) << p.control;
    }
    if (p.caption) {
      ASSERT_NE(label, nullptr) << p.control;
      EXPECT_EQ(label->text(), QString::fromUtf8(p.caption)) << p.control;
    }
  }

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

TEST_F(DesktopScreens, ControlsStandAtTheirPlaces) {
  const Place places[] = {
      // The desktop and its windows.
      {"Desktop", "Panel2", 5, 5, 400, 300, nullptr},
      {"Label5", "Desktop", 1, 282, 394, 13, ""},
      {"Label6", "Desktop", 0, 280, 31, 16, " Пуск"},
      {"Image15", "Desktop", 5, 15, 32, 32, nullptr},
      {"Image19", "Desktop", 5, 95, 32, 32, nullptr},
      {"Panel3", "Desktop", 90, 10, 256, 261, nullptr},
      {"Panel1", "Desktop", 90, 80, 216, 116, nullptr},
      {"Panel4", "Desktop", 280, 225, 341, 261, nullptr},
      {"Panel6", "Desktop", -5, 180, 101, 101, nullptr},
      {"Label7", "Panel3", 1, 1, 250, 13, "Мой Компьютер"},
      {"Label15", "Panel1", 1, 1, 210, 16, " Проверка компьютера на вирусы"},
      {"Label18", "Panel4", 1, 1, 339, 15, " Internet Explorer 5.0"},
      {"Mail", "Panel4", 100, 15, 241, 246, "Mail"},
      {"Job", "Panel4", 100, 15, 241, 246, nullptr},
      {"Dosug", "Panel4", 100, 15, 241, 246, nullptr},
      {"Panel5", "Panel4", 100, 15, 241, 246, nullptr},
      {"Progr", "Panel4", 100, 15, 241, 246, nullptr},
      // Close boxes: Latin X on My Computer and the browser, Cyrillic Ha on the scan.
      {"Label14", "Panel3", 237, 3, 10, 10, "X"},
      {"Label16", "Panel1", 193, 2, 11, 11, "\u0425"},
      {"Label20", "Panel4", 327, 3, 10, 10, "X"},
      // The twelve slots of My Computer.
      {"Hard1", "Panel3", 80, 20, 32, 32, nullptr},
      {"Hard2", "Panel3", 115, 20, 32, 32, nullptr},
      {"Hard3", "Panel3", 150, 20, 32, 32, nullptr},
      {"Hard4", "Panel3", 185, 20, 32, 32, nullptr},
      {"Hard5", "Panel3", 80, 55, 32, 32, nullptr},
      {"Hard6", "Panel3", 115, 55, 32, 32, nullptr},
      {"Hard7", "Panel3", 150, 55, 32, 32, nullptr},
      {"Hard8", "Panel3", 185, 55, 32, 32, nullptr},
      {"CD1", "Panel3", 80, 100, 32, 32, nullptr},
      {"CD2", "Panel3", 115, 100, 32, 32, nullptr},
      {"CD3", "Panel3", 150, 100, 32, 32, nullptr},
      {"CD4", "Panel3", 185, 100, 32, 32, nullptr},
      {"Modems", "Panel3", 170, 205, 31, 31, nullptr},
      // The scan.
      {"Animate1", "Panel1", 10, 40, 26, 26, nullptr},
      {"ProgressBar1", "Panel1", 10, 90, 176, 11, nullptr},
      {"Label17", "Panel1", 50, 30, 119, 46,
       "На Вашем Компьютере\nОбнаружен вирус.\nВирус удален ... Ok"},
      // The favourites.
      {"Label26", "Panel4", 5, 20, 92, 20, "Избранное"},
      {"Label19", "Panel4", 5, 50, 0, 0, "Потовый ящик"},
      {"Label21", "Panel4", 5, 70, 0, 0, "Работа"},
      {"Label22", "Panel4", 5, 90, 0, 0, "Развлечения"},
      {"Label23", "Panel4", 5, 110, 0, 0, "Чат"},
      {"Label24", "Panel4", 5, 130, 0, 0, "Програмировние"},
      {"Label30", "Panel4", 105, 20, 231, 41, "Невозможно отобразить страницу "},
      // The job site, top to bottom.
      {"Label31", "Job", 10, 30, 0, 0, "Работа рассыльщиком почты 1$ вчас"},
      {"Label32", "Job", 10, 55, 0, 0, "Работа в малоизвестной фирме 5$ в час"},
      {"Label34", "Job", 10, 80, 0, 0, "Работа Администратором сети 10$ в час"},
      {"Label35", "Job", 10, 105, 0, 0, "Работа Web дизайнером 25$ в час"},
      {"Label36", "Job", 10, 130, 0, 0, "Работа Програмистом в Буке 50$ в час"},
      {"Label37", "Job", 10, 155, 0, 0, "Работа Програмистом в 1С 100$ в час"},
      {"Label33", "Job", 10, 180, 0, 0, "Работа Програмистом в Sierra 150$ в час"},
      {"Label38", "Job", 10, 205, 0, 0, "Работа в Microsoft 500$ в час"},
      // Mail, entertainment, chat, portal.
      {"Label27", "Mail", 48, 15, 150, 13, "Создать почтовый ящик 500$"},
      {"TextMail", "Mail", 10, 35, 221, 206, nullptr},
      {"Image27", "Dosug", 5, 25, 231, 31, nullptr},
      {"Image28", "Dosug", 5, 65, 111, 176, nullptr},
      {"Label44", "Dosug", 120, 195, 0, 0, "Заказать от 100$"},
      {"Label49", "Panel5", 5, 30, 231, 211, nullptr},
      {"Label51", "Progr", 50, 35, 136, 13, "Зарегистрироваться  500$"},
      {"Image29", "Progr", 30, 30, 171, 126, nullptr},
      // The Start menu.
      {"Label56", "Panel6", 10, 5, 76, 16, "Assemler"},
      {"Label58", "Panel6", 10, 20, 76, 16, "Basic"},
      {"Label59", "Panel6", 10, 35, 76, 16, "Pascal"},
      {"Label60", "Panel6", 10, 50, 76, 16, "C"},
      {"Label61", "Panel6", 10, 65, 76, 16, "Borland C++"},
      {"Label62", "Panel6", 10, 80, 76, 16, "Web Maker"},
  };
  for (const Place& p : places) Check(p);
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
  const std::pair<TControl*, const char*> pages[] = {
      {&form().Mail, "browser_mail.png"},   {&form().Job, "browser_job.png"},
      {&form().Dosug, "browser_dosug.png"}, {&form().Panel5, "browser_chat.png"},
      {&form().Progr, "browser_portal.png"}};
  for (const auto& [page, file] : pages) {
    OpenPage(*page);
    Shoot(file);
  }
}

}  // namespace
