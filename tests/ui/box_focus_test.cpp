// The keyboard focus of the boxes and the modal windows: each opens active,
// with the focus on its default button (a window on its own first control),
// whoever opens it, a key or a clock; Enter answers it; and the focus goes
// back to the control that had it before. On the offscreen platform every
// window shown is made active by the platform itself; the end-to-end test
// and the screen reader's play-through look at the real window system.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/game.h"
#include "model/frm_about.h"
#include "model/frm_main.h"
#include "model/frm_soft.h"
#include "support/silent_media.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

namespace {

QMessageBox* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

// A key as the keyboard gives it: to the window that has the focus.
void Press(Qt::Key key) {
  QWindow* focused = QGuiApplication::focusWindow();
  ASSERT_NE(focused, nullptr) << "no window has the keyboard focus";
  QTest::keyClick(focused, key);
}

// Where the keyboard focus is, for the messages: window and control.
std::string Where() {
  QWidget* w = QApplication::focusWidget();
  if (!w) return "nowhere";
  return (w->window()->objectName() + "/" + w->objectName() + " «" +
          (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text() : "") +
          "»")
      .toStdString();
}

class BoxFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start(/*withSplash=*/false);
    main = game.View("frmMain");
    ASSERT_NE(main, nullptr);
    main->activateWindow();
    QApplication::processEvents();
  }
  // One wake of the clock list, as the 100 ms timer would run it.
  void Wake() { state().frmMain->Timers.Wake(game.Platform().NowMs() + 100000 * ++wakes); }
  TGame& state() { return game.Game(); }
  QWidget* Control(const char* window, const char* name) {
    return game.View(window)->findChild<QWidget*>(name);
  }
  // Puts the focus on a control of the active window, as Tab would.
  void FocusOn(QWidget* control) {
    control->window()->activateWindow();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), control) << Where();
  }
  // What a box is like once it is open: run inside its loop, then answered
  // with Enter.
  struct TSeen {
    bool open = false, active = false, onDefault = false, modal = false, answeredByKey = true;
    QString text;
  };
  void AnswerWithEnter(TSeen& seen, QMessageBox::StandardButton byDefault) {
    WhenReady([] { return OpenBox() != nullptr; },
              [&seen, byDefault] {
                QMessageBox* box = OpenBox();
                if (!(seen.open = box != nullptr)) return;
                seen.text = box->text();
                // The window system tells the toolkit which window is active once it
                // has shown the box.
                seen.active =
                    QTest::qWaitFor([box] { return QApplication::activeWindow() == box; });
                seen.onDefault = QApplication::focusWidget() == box->button(byDefault) &&
                                 box->defaultButton() == box->button(byDefault);
                seen.modal = QApplication::activeModalWidget() == box;
                // Enter only to the box: to another window it would press what has
                // the focus there, which might open a window this test does not close.
                if (seen.active) Press(Qt::Key_Return);
                if (box->isVisible()) {
                  seen.answeredByKey = false;
                  box->button(byDefault)->click();
                }
              });
  }
  // Runs `then` from the event loop once `ready` holds, or after 5 s
  // without: a key's press and release may run the loop between them,
  // before the box or window the key opens is there.
  static void WhenReady(std::function<bool()> ready, std::function<void()> then,
                        QDeadlineTimer until = QDeadlineTimer(5000)) {
    QTimer::singleShot(0, [ready, then, until] {
      if (ready() || until.hasExpired()) return then();
      WhenReady(ready, then, until);
    });
  }

  TQtGame game{std::make_unique<TSilentMedia>()};
  TFormView* main = nullptr;
  int wakes = 0;
};

// The game-over question, opened by the clock when the mood runs out, and
// the software shop's out-of-stock warning, opened by Space on an item: both
// without an owner, so the windows behind stay usable, yet with the focus.
// Enter answers the box, not the control behind it: the question starts a
// new game, the warning closes and the item is not pressed again.
TEST_F(BoxFocus, ABoxWithoutAnOwnerTakesTheFocusAndGivesItBack) {
  {
    SCOPED_TRACE("the game-over question");
    QWidget* hardShop = Control("frmMain", "BitBtn1");
    FocusOn(hardShop);
    state().GameState.Mood = -1;
    TSeen seen;
    AnswerWithEnter(seen, QMessageBox::Yes);
    Wake();
    ASSERT_TRUE(seen.open);
    EXPECT_TRUE(seen.active);
    EXPECT_TRUE(seen.onDefault);
    EXPECT_TRUE(seen.answeredByKey);
    EXPECT_FALSE(seen.modal);
    EXPECT_EQ(state().GameState.Mood, 100) << "Enter did not answer Yes";
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(QApplication::focusWidget(), hardShop) << Where();
  }
  {
    SCOPED_TRACE("the out-of-stock warning");
    TWindow& shop = *state().frmSoft;
    state().frmSoft->Button[8]->SetEnabled(true);
    QWidget* aids = Control("frmSoft", "Button9");
    TSeen seen;
    QWidget* focusAfter = nullptr;
    bool openAfter = true;
    QTimer::singleShot(0, [&] {  // inside the shop's loop
      FocusOn(aids);
      AnswerWithEnter(seen, QMessageBox::Ok);
      Press(Qt::Key_Space);
      focusAfter = QApplication::focusWidget();
      openAfter = OpenBox() != nullptr;
      shop.SetVisible(false);
    });
    game.Platform().ShowModal(shop);
    ASSERT_TRUE(seen.open);
    EXPECT_EQ(seen.text, "Извините у нас эти диски закончились");
    EXPECT_TRUE(seen.active);
    EXPECT_TRUE(seen.onDefault);
    EXPECT_TRUE(seen.answeredByKey);
    EXPECT_FALSE(seen.modal);
    EXPECT_EQ(focusAfter, aids);
    EXPECT_FALSE(openAfter) << "Enter pressed the item again";
  }
}

// A plain message over the main window, and a window shown modally (the
// About window, by Space on «Справка»): the focus comes back to the button
// that opened it.
TEST_F(BoxFocus, AnOwnedBoxAndAModalWindowGiveTheFocusBack) {
  {
    SCOPED_TRACE("the message that there is no computer yet");
    QWidget* softShop = Control("frmMain", "BitBtn2");
    FocusOn(softShop);
    TSeen seen;
    AnswerWithEnter(seen, QMessageBox::Ok);
    Press(Qt::Key_Space);
    ASSERT_TRUE(seen.open);
    EXPECT_EQ(seen.text, "Нафига нужны диски если нету Компьютера");
    EXPECT_TRUE(seen.active);
    EXPECT_TRUE(seen.onDefault);
    EXPECT_TRUE(seen.answeredByKey);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(QApplication::focusWidget(), softShop) << Where();
  }
  {
    SCOPED_TRACE("the About window");
    QWidget* help = Control("frmMain", "Help");
    FocusOn(help);
    QWidget* about = game.View("frmAbout");
    bool active = false;
    WhenReady([about] { return QApplication::activeWindow() == about; },
              [&] {
                active = QApplication::activeWindow() == about;
                if (active) Press(Qt::Key_Space);  // on its «Ok», which has the focus
                if (about->isVisible()) state().frmAbout->Close();
              });
    Press(Qt::Key_Space);
    EXPECT_TRUE(active);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(QApplication::focusWidget(), help) << Where();
  }
}

}  // namespace
