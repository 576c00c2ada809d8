// The Qt binding: events reach the game's handlers, the game's changes reach
// the widgets, and nothing is repainted that did not change.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/game.h"
#include "desktop/desktop.h"
#include "model/brc.h"
#include "model/frm_about.h"
#include "model/frm_bank.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "model/frm_soft.h"
#include "model/window_tables.h"
#include "shell/frame.h"
#include "support/paint_counter.h"
#include "support/silent_media.h"
#include "ui/fonts.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

namespace {

class Binding : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start(/*withSplash=*/false);
    main = game.View("frmMain");
    ASSERT_NE(main, nullptr);
    QApplication::processEvents();
  }
  // One wake of the clock list, as the 100 ms timer would run it.
  void Wake() { state().frmMain->Timers.Wake(game.Platform().NowMs() + 100000 * ++wakes); }
  TGame& state() { return game.Game(); }
  template <typename W>
  W* widget(const char* name) {
    return main->findChild<W*>(name);
  }

  TQtGame game{std::make_unique<TSilentMedia>()};
  TFormView* main = nullptr;
  int wakes = 0;
};

TEST_F(Binding, AWindowGetsItsWidgetsWhenFirstShownAndFollowsItsModelFromThere) {
  const auto windowsNamed = [](const char* name) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) count += w->objectName() == name;
    return count;
  };
  EXPECT_EQ(windowsNamed("frmHard"), 0) << "built before it was shown";
  EXPECT_EQ(windowsNamed("frmBank"), 0);
  state().frmHard->SetVisible(true);
  ASSERT_EQ(windowsNamed("frmHard"), 1);
  TFormView* hard = game.View("frmHard");
  EXPECT_TRUE(hard->isVisible());
  state().frmHard->SetVisible(false);
  EXPECT_FALSE(hard->isVisible());
  state().frmHard->SetVisible(true);
  EXPECT_TRUE(hard->isVisible());
  EXPECT_EQ(windowsNamed("frmHard"), 1) << "built twice";
  state().frmHard->SetVisible(false);
  // Asked for before it is shown, a window's view is built hidden.
  TFormView* bank = game.View("frmBank");
  ASSERT_NE(bank, nullptr);
  EXPECT_FALSE(bank->isVisible());
}

TEST_F(Binding, MainWindowHasItsSizeAndNamedWidgets) {
  EXPECT_EQ(main->size(), QSize(634, 447));
  EXPECT_EQ(main->windowTitle(), "Игра Кварнус v 2.34");
  EXPECT_TRUE(main->isVisible());
  auto* money = widget<QLabel>("lblMoney");
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->geometry(), QRect(110, 355, 201, 16));
  ASSERT_NE(widget<QPushButton>("New"), nullptr);
  EXPECT_EQ(widget<QPushButton>("BitBtn3")->text(), "Дискотека 200$   ");
}

TEST_F(Binding, ClickReachesItsHandler) {
  state().GameState.Money = 5;
  state().GameState.Mood = 3;
  QTest::mouseClick(widget<QPushButton>("New"), Qt::LeftButton);
  EXPECT_EQ(state().GameState.Money, 12000);
  EXPECT_EQ(state().GameState.Mood, 100);
}

TEST_F(Binding, RefreshUpdatesTheDisplays) {
  state().GameState.Money = -777;
  state().GameState.Mood = 60;
  Wake();
  EXPECT_EQ(widget<QLabel>("lblMoney")->text(), "-777");
  EXPECT_FALSE(widget<QWidget>("Image21")->isVisible());
  EXPECT_TRUE(widget<QWidget>("Image22")->isVisible());
}

TEST_F(Binding, UnchangedWritesPaintNothing) {
  state().GameState.Mood = 1000000;  // nothing changes while we watch
  Wake();
  QApplication::processEvents();
  TPaintCounter counter(main);
  for (int i = 0; i < 600; ++i) state().frmMain->UpdataTimer();
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
  state().GameState.Money = 1;
  state().frmMain->UpdataTimer();
  QApplication::processEvents();
  EXPECT_GT(counter.paints, 0);  // and a real change does paint
}

TEST_F(Binding, HintReachesTheStatusBar) {
  QWidget* money = widget<QWidget>("lblMoney");
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(money, &enter);
  EXPECT_EQ(main->StatusBar()->currentMessage(), "У вас в наличии денег (не считая, что в банке)");
}

TEST_F(Binding, GameOverQuestionLeavesTheMainWindowUsable) {
  state().GameState.Mood = -1;
  bool sawBox = false, mainUsable = false;
  QTimer::singleShot(0, [&] {
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "GameOverBox" && w->isVisible()) box = qobject_cast<QMessageBox*>(w);
    sawBox = box != nullptr;
    if (!box) return;
    mainUsable = QApplication::activeModalWidget() == nullptr && box->parent() == nullptr;
    state().GameState.Money = 3;
    QTest::mouseClick(widget<QPushButton>("New"), Qt::LeftButton);  // behind the box
    box->button(QMessageBox::Yes)->click();
  });
  Wake();
  EXPECT_TRUE(sawBox);
  EXPECT_TRUE(mainUsable);
  EXPECT_EQ(state().GameState.Mood, 100);
  EXPECT_EQ(state().frmMain->Timers.Updata.Interval(), 10);
}

// A click as the window system delivers it: to the widget's window, where
// the toolkit drops it if a modal window blocks that window.
void ClickThroughItsWindow(QWidget* widget) {
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(window, widget->rect().center()));
}

// A box without an owner raised while a shop is open modally (the software
// shop's warning, the game-over question after a purchase) takes the
// player's clicks, and the shop behind it stays usable. The shop's "&Ok"
// clicked meanwhile leaves it shown and modal, so the main window takes no
// click, until the box is answered and the handler under it has returned;
// then it closes, and opens again at the next click.
TEST_F(Binding, AShopClosedUnderAnOwnerlessBoxStaysModalUntilTheBoxIsAnswered) {
  TWindow& shop = *state().frmHard;
  TFormView* shopView = game.View("frmHard");
  QWidget* shopOk = shopView->findChild<QWidget*>("Button33");
  bool asked = false, answer = false, boxWithTheShop = false;
  bool shownWhileTheBoxIsOpen = false, modalWhileTheBoxIsOpen = false, shownAfterTheAnswer = false;
  QTimer::singleShot(0, [&] {    // inside the shop's loop
    QTimer::singleShot(0, [&] {  // inside the box's loop
      QMessageBox* box = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "GameOverBox" && w->isVisible()) box = qobject_cast<QMessageBox*>(w);
      if (!box) return;
      // Under X11 the toolkit drops input to a window outside the modal one
      // (not so offscreen, where the clicks below would pass either way).
      boxWithTheShop = box->parentWidget() == shopView;
      ClickThroughItsWindow(shopOk);
      QApplication::processEvents();
      shownWhileTheBoxIsOpen = shop.Visible() && shopView->isVisible();
      modalWhileTheBoxIsOpen = QApplication::activeModalWidget() == shopView;
      ClickThroughItsWindow(box->button(QMessageBox::Yes));
      if (box->isVisible()) box->button(QMessageBox::No)->click();  // the click was lost
    });
    answer = state().Platform.AskYesNo("Вы проиграли", "Game Over");
    asked = true;
    shownAfterTheAnswer = shop.Visible();  // the handler has not returned yet
  });
  EXPECT_TRUE(state().Platform.ShowModal(shop));
  EXPECT_TRUE(asked);
  EXPECT_TRUE(answer);
  EXPECT_TRUE(boxWithTheShop);
  EXPECT_TRUE(shownWhileTheBoxIsOpen);
  EXPECT_TRUE(modalWhileTheBoxIsOpen);
  EXPECT_TRUE(shownAfterTheAnswer);
  EXPECT_FALSE(shop.Visible());
  EXPECT_FALSE(shopView->isVisible());
  EXPECT_EQ(state().Modals.Depth(), 0);

  bool openedAgain = false;
  QTimer::singleShot(0, [&] {
    openedAgain = shop.Visible() && QApplication::activeModalWidget() == shopView;
    ClickThroughItsWindow(shopOk);
  });
  ClickThroughItsWindow(widget<QWidget>("BitBtn1"));
  EXPECT_TRUE(openedAgain);
  EXPECT_FALSE(shop.Visible());
}

// Clicking an item out of stock again while its warning is open, on the
// shop the warning leaves usable, raises no second warning.
TEST_F(Binding, TheSameWarningIsNotStackedByRepeatedClicks) {
  TWindow& shop = *state().frmSoft;
  state().frmSoft->Button[8]->SetEnabled(true);
  auto* aids = game.View("frmSoft")->findChild<QPushButton*>("Button9");
  int most = 0, clicks = 0;
  // Runs inside whichever loop is innermost (a fresh timer each time, as a
  // timer does not fire again inside its own handler): while a warning is
  // open the item is clicked again, five times; then every box is answered.
  std::function<void()> step = [&] {
    std::vector<QMessageBox*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) open.push_back(box);
    most = std::max(most, static_cast<int>(open.size()));
    if (clicks == 5) {
      for (QMessageBox* box : open) box->button(QMessageBox::Ok)->click();
      return;
    }
    QTimer::singleShot(0, step);
    if (!open.empty()) {
      ++clicks;
      aids->click();
    }
  };
  QTimer::singleShot(0, step);
  QTimer::singleShot(0, [&] {  // inside the shop's loop
    aids->click();
    shop.SetVisible(false);
  });
  game.Platform().ShowModal(shop);
  EXPECT_EQ(clicks, 5);
  EXPECT_EQ(most, 1);
  EXPECT_EQ(state().Modals.Depth(), 0);
}

// Every table fits its window's model; one that does not is refused when
// its view is built, rather than leaving a control the screen never shows or
// a button that does nothing.
TEST_F(Binding, EveryTableFitsItsModelAndAMisfitIsRefused) {
  TGame& g = state();
  ASSERT_EQ(g.WindowEntries().size(), 6u);
  for (const TGameModel::TWindowEntry& e : g.WindowEntries())
    EXPECT_EQ(BindingProblems(e.table(), *e.window).join("; ").toStdString(), "");

  TFormSpec withoutARow = DefectFormSpec();
  std::erase_if(withoutARow.widgets,
                [](const TWidgetSpec& w) { return w.name == std::string("Label1"); });
  withoutARow.tabOrder.clear();
  TFormSpec withAStrayButton = DefectFormSpec();
  withAStrayButton.widgets.push_back({"Button9", WidgetKind::Button});
  for (const TFormSpec* misfit : {&withoutARow, &withAStrayButton}) {
    EXPECT_EQ(BindingProblems(*misfit, *g.BRC).size(), 1);
    EXPECT_THROW(TFormView(*misfit, g.BRC.get(), [](const std::function<void()>&) {}),
                 std::logic_error);
  }
}

// What the driver reads is what the screen shows: for every control of
// every window, the widget's visibility, place and text are the model's,
// at start and after the game has changed some of them.
TEST_F(Binding, EveryWidgetShowsItsControlsVisibilityPlaceAndText) {
  TGame& g = state();
  g.GameState.OsName = "Windows 98";
  g.GameState.HasMonitor = g.GameState.HasProcessor = g.GameState.HasHardDisk = 1;
  g.GameState.HasMouseKeyboard = g.GameState.HasMemory = 1;
  Wake();                    // the refresh tick writes captions, shows the desktop, moves nothing
  desktop::Image15Click(g);  // My Computer, moved to its open place
  int compared = 0;
  for (TWindow* model : g.Windows()) {
    TFormView* view = game.View(QString::fromStdString(model->Name()));
    ASSERT_NE(view, nullptr) << model->Name();
    for (TControl* c : model->Controls()) {
      const std::string where = model->Name() + "." + c->Name();
      auto* w = view->findChild<QWidget*>(QString::fromStdString(c->Name()));
      ASSERT_NE(w, nullptr) << where;
      EXPECT_EQ(!w->isHidden(), c->Visible()) << where;
      EXPECT_EQ(w->y(), c->Top()) << where;
      // A one-line label grows to its caption, keeping its anchor: the left
      // edge stays for a label that did not grow or is left-aligned.
      auto* label = qobject_cast<QLabel*>(w);
      if (!label || label->alignment() & Qt::AlignLeft) {
        EXPECT_EQ(w->x(), c->Left()) << where;
      }
      const QString text = QString::fromStdString(c->Caption()).replace("\r\n", "\n");
      if (label && c->Kind() != ControlKind::Panel) {
        EXPECT_EQ(label->text(), text) << where;
      }
      if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        EXPECT_EQ(button->text(), text) << where;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 200);  // every window was there to compare
}

TEST_F(Binding, HandlerErrorsReachTheErrorBoxAndTheGameGoesOn) {
  state().frmMain->New.OnClick = [] { throw std::runtime_error("Сбой обработчика"); };
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = box->text() + "|" + box->windowTitle();
    box->button(QMessageBox::Ok)->click();
  });
  QTest::mouseClick(widget<QPushButton>("New"), Qt::LeftButton);
  EXPECT_EQ(shown, "Сбой обработчика|Компьютерная игра Кварнус");
}

TEST_F(Binding, AboutTitleGlidesOnlyWhileShownAndCatchesUp) {
  TfrmAbout& about = *state().frmAbout;
  EXPECT_EQ(about.Label3.Left(), 95);
  QTimer::singleShot(50, [&] {
    EXPECT_LT(about.Label3.Left(), 95);  // caught up on the time before the opening
    TFormView* view = game.View("frmAbout");
    EXPECT_EQ(view->findChild<QWidget*>("Label3")->x(), about.Label3.Left());
    QTest::mouseClick(view->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  });
  QTest::qWait(30);
  frame::HelpClick(state());
  EXPECT_FALSE(about.Visible());
}

// The pointer resting on a widget, as the window system reports it.
void PointerMove(QWidget* w) {
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

TEST_F(Binding, PointerMovesReachTheControlUnderThePointerOnly) {
  TFormView* hard = game.View("frmHard");
  state().frmHard->SetVisible(true);  // the view follows its model
  state().GameState.ShopPrice = 77;
  // An enabled item shows its price; the move stops there, not at its panel.
  PointerMove(hard->findChild<QWidget*>("Button30"));
  EXPECT_EQ(state().GameState.ShopPrice, 1000);
  // A disabled item passes the move to the panel under it.
  ASSERT_FALSE(hard->findChild<QWidget*>("Button29")->isEnabled());
  PointerMove(hard->findChild<QWidget*>("Button29"));
  EXPECT_EQ(state().GameState.ShopPrice, 0);
  // In the software shop the surface under a disabled program is the window.
  TFormView* soft = game.View("frmSoft");
  state().frmSoft->SetVisible(true);
  state().frmSoft->Cena.SetCaption("300");
  state().frmMain->UpdataTimer();  // no system: the programs are disabled
  PointerMove(soft->findChild<QWidget*>("Button13"));
  EXPECT_EQ(state().frmSoft->Cena.Caption(), "");
}

TEST_F(Binding, LabelsAndPicturesTakeTheirOwnClicks) {
  TGameState& s = state().GameState;
  s.HasMonitor = s.HasProcessor = s.HasHardDisk = s.HasMouseKeyboard = s.HasMemory = 1;
  s.OsName = "Windows 95";
  Wake();
  QTest::mouseClick(widget<QWidget>("Label6"), Qt::LeftButton);  // Start
  EXPECT_TRUE(state().frmMain->Panel6.Visible());
  QTest::mouseClick(widget<QWidget>("Image15"), Qt::LeftButton);  // My Computer
  EXPECT_TRUE(state().frmMain->Panel3.Visible());
  EXPECT_TRUE(widget<QWidget>("Panel3")->isVisible());
  QTest::mouseClick(widget<QWidget>("Label14"), Qt::LeftButton);  // its close box
  EXPECT_FALSE(state().frmMain->Panel3.Visible());
}

// How much a text darkens a white picture: its ink.
int Ink(const QFont& font, const QString& text) {
  QImage image(QFontMetrics(font).boundingRect(text).size() + QSize(20, 20), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  painter.end();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  return ink;
}

// The script face has no bold of its own; a bold caption in it is still
// drawn heavier than a regular one.
TEST_F(Binding, BoldScriptCaptionsAreDrawnBold) {
  TFormView splash(SplashFormSpec(), nullptr, [](const std::function<void()>& f) { f(); });
  for (QLabel* label :
       {game.View("frmAbout")->findChild<QLabel*>("Label3"), splash.findChild<QLabel*>("Label1")}) {
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE(label->text().toStdString());
    ASSERT_EQ(ResolvedFamily(label->font().family()), "Z003");
    ASSERT_TRUE(label->font().bold());
    QFont regular = label->font();
    regular.setBold(false);
    EXPECT_GT(Ink(label->font(), label->text()), Ink(regular, label->text()) * 5 / 4);
  }
}

TEST(Fonts, ScreenFontsMapToInstalledFreeFonts) {
  EXPECT_EQ(ResolvedFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(ResolvedFamily("Monotype Corsiva"), "Z003");
  EXPECT_EQ(ResolvedFamily("Book Antiqua"), "P052");
  EXPECT_EQ(ResolvedFamily("Courier New"), "Liberation Mono");
}

}  // namespace
