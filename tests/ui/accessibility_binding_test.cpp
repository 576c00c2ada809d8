// What a screen reader is told about the windows built from the tables:
// roles, names, the press that runs a click's handler, the gauges' values
// and the keyboard focus doing what the pointer does over a shop's item.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "app/game.h"
#include "model/frm_bank.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "support/silent_media.h"
#include "ui/accessibility.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

namespace {

class Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start(/*withSplash=*/false);
    QApplication::processEvents();
  }
  QAccessibleInterface* Of(const char* window, const char* control = nullptr) {
    TFormView* view = game.View(window);
    QWidget* w = control ? view->findChild<QWidget*>(control) : view;
    EXPECT_NE(w, nullptr) << window << "." << (control ? control : "");
    return QAccessible::queryAccessibleInterface(w);
  }
  static QStringList Actions(QAccessibleInterface* iface) {
    auto* actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList();
  }
  // The press as AT-SPI asks for it; the click runs from the event loop.
  static void Press(QAccessibleInterface* iface) {
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
  }
  TGame& state() { return game.Game(); }

  TQtGame game{std::make_unique<TSilentMedia>()};
};

TEST_F(Accessibility, WindowsAndControlsHaveTheirRolesAndSpokenNames) {
  struct Expected {
    const char* window;
    const char* control;
    QAccessible::Role role;
    const char* name;
  };
  const Expected expected[] = {
      {"frmMain", nullptr, QAccessible::Window, "Игра Кварнус v 2.34"},
      {"frmHard", nullptr, QAccessible::Window, "Магазин Железа"},
      {"BRC", nullptr, QAccessible::Dialog, "Внимание брак"},
      {"frmMain", "BitBtn5", QAccessible::Button, "Банк"},          // padded caption
      {"frmHard", "Button33", QAccessible::Button, "Ok"},           // "&Ok"
      {"frmMain", "SpeedButton1", QAccessible::Button, "Закрыть"},  // a mark drawn "X"
      {"frmMain", "Label6", QAccessible::Button, "Пуск"},
      {"frmMain", "Image15", QAccessible::Button, "Мой Компьютер"},
      {"frmMain", "Image17", QAccessible::Button, "Антивирус Касперского"},
      {"frmMain", "Label20", QAccessible::Button, "Закрыть Internet Explorer"},
      {"frmMain", "Label21", QAccessible::Link, "Работа"},
      {"frmMain", "Label31", QAccessible::Link, "Работа рассыльщиком почты 1$ вчас"},
      {"frmMain", "Label43", QAccessible::Link, "Заказать от 10 до 50$"},
      {"frmMain", "Label56", QAccessible::StaticText, "Assemler"},
      {"frmMain", "Image22", QAccessible::Graphic, "Лицо в слезах"},
      {"frmMain", "Modems", QAccessible::Graphic, "Модем"},
      // The figures and the groups are read with the label the screen shows
      // beside or over them.
      {"frmMain", "Nastroenie", QAccessible::ProgressBar, "Настроение"},
      {"frmHard", "Panel3", QAccessible::Pane, "Память"},
      {"frmSoft", "Cena", QAccessible::StaticText, ""},  // no price shown yet
      {"frmMain", "ProgressBar1", QAccessible::ProgressBar, "Ход проверки"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(std::string(e.window) + "." + (e.control ? e.control : ""));
    QAccessibleInterface* iface = Of(e.window, e.control);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), e.role);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(e.name));
    const bool pressable = e.role == QAccessible::Button || e.role == QAccessible::Link;
    EXPECT_EQ(Actions(iface).contains(QAccessibleActionInterface::pressAction()), pressable);
  }
  // A caption the game changes is the new name, and the hint describes it.
  state().GameState.Money = 4321;
  state().frmMain->UpdataTimer();
  EXPECT_EQ(Of("frmMain", "lblMoney")->text(QAccessible::Name), "Ваши деньги 4321");
  EXPECT_EQ(Of("frmMain", "lblStaj")->text(QAccessible::Name), "Опыт 0");
  EXPECT_EQ(Of("frmMain", "lblMoney")->text(QAccessible::Description),
            "У вас в наличии денег (не считая, что в банке)");
}

TEST_F(Accessibility, EveryControlOfferingAnActionHasAName) {
  int pressable = 0;
  for (TWindow* model : state().Windows()) {
    TFormView* view = game.View(QString::fromStdString(model->Name()));
    ASSERT_NE(view, nullptr);
    for (QWidget* w : view->findChildren<QWidget*>()) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
      if (!iface || Actions(iface).isEmpty()) continue;
      EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
          << model->Name() << "." << w->objectName().toStdString();
      pressable += Actions(iface).contains(QAccessibleActionInterface::pressAction());
    }
  }
  EXPECT_GT(pressable, 80);  // every window's buttons, icons, links and marks were there
}

TEST_F(Accessibility, GaugesGiveTheirValue) {
  state().GameState.Mood = 57;
  state().frmMain->UpdataTimer();
  QAccessibleValueInterface* value = Of("frmMain", "Nastroenie")->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 57);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  EXPECT_EQ(Of("frmMain", "lblMoney")->valueInterface(), nullptr);
}

// The press runs the click's handler, and only where a click could land:
// on a control that is shown, and not behind a modal window.
TEST_F(Accessibility, PressRunsTheClickHandlerWhereAClickCouldLand) {
  TGameState& s = state().GameState;
  s.HasMonitor = s.HasProcessor = s.HasHardDisk = s.HasMouseKeyboard = s.HasMemory = 1;
  s.OsName = "Windows 95";
  state().frmMain->UpdataTimer();
  Press(Of("frmMain", "Label6"));  // «Пуск»
  EXPECT_TRUE(state().frmMain->Panel6.Visible());
  Press(Of("frmMain", "Image15"));  // My Computer
  EXPECT_TRUE(state().frmMain->Panel3.Visible());
  Press(Of("frmMain", "Label14"));  // its close box
  EXPECT_FALSE(state().frmMain->Panel3.Visible());

  int hidden = 0, behindTheShop = 0;
  state().frmMain->Label31.OnClick = [&] { ++hidden; };  // its page is not open
  Press(Of("frmMain", "Label31"));
  state().frmMain->New.OnClick = [&] { ++behindTheShop; };
  bool shopAskedToClose = false;
  QTimer::singleShot(0, [&] {  // inside the shop's loop
    Press(Of("frmMain", "New"));
    Press(Of("frmHard", "Button33"));  // the shop's Ok
    shopAskedToClose = state().frmHard->CloseAsked();
  });
  state().Platform.ShowModal(*state().frmHard);
  EXPECT_TRUE(shopAskedToClose);
  EXPECT_FALSE(state().frmHard->Visible());
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(behindTheShop, 0);
  Press(Of("frmMain", "New"));
  EXPECT_EQ(behindTheShop, 1);
}

TEST_F(Accessibility, FocusOnAShopItemShowsAndSaysItsPriceAsThePointerDoes) {
  TFormView* hard = game.View("frmHard");
  state().frmHard->SetVisible(true);                       // the view follows its model
  QWidget* modem = hard->findChild<QWidget*>("Button30");  // "Модем 56К", 1000
  // The focus the window gives itself when it opens or comes back to the
  // front shows nothing.
  for (Qt::FocusReason own : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent focusIn(QEvent::FocusIn, own);
    QApplication::sendEvent(modem, &focusIn);
  }
  EXPECT_EQ(hard->findChild<QLabel*>("Label6")->text(), "");
  EXPECT_EQ(Of("frmHard", "Button30")->text(QAccessible::Description), "Разное");
  // The focus the player moves shows the price, read with its group and label.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(modem, &focusIn);
  EXPECT_EQ(state().GameState.ShopPrice, 1000);
  EXPECT_EQ(hard->findChild<QLabel*>("Label6")->text(), "1000");
  EXPECT_EQ(Of("frmHard", "Label6")->text(QAccessible::Name), "Цена : 1000");
  EXPECT_EQ(Of("frmHard", "Button30")->text(QAccessible::Description), "Разное. Цена : 1000");
  // An item of the same price says it too, though the display did not change.
  QWidget* disk = hard->findChild<QWidget*>("Button17");  // "100 Mb", 1000
  QApplication::sendEvent(disk, &focusIn);
  EXPECT_EQ(Of("frmHard", "Button17")->text(QAccessible::Description),
            "Жесткие диски. Цена : 1000");
}

// What only draws is not offered; what nobody can see tells nothing.
TEST_F(Accessibility, DecorationsAndUnseenControlsStayOutOfTheScreenReadersWay) {
  QAccessibleInterface* main = Of("frmMain");
  QStringList children;
  for (int i = 0; i < main->childCount(); ++i) children << main->child(i)->object()->objectName();
  // The frame's lines and logo, and the labels the figures read out.
  for (const char* hidden :
       {"Image25", "Label2", "Label3", "Label4", "Label46", "Label53", "Label40"})
    EXPECT_FALSE(children.contains(hidden)) << hidden;
  EXPECT_TRUE(children.contains("lblMoney"));
  EXPECT_EQ(main->indexOfChild(Of("frmMain", "lblMoney")), children.indexOf("lblMoney"));

  // Before the computer is bought the desktop is hidden: its scan's clock
  // and its chat tell nothing; the mood gauge tells its fall.
  QAccessibleValueChangeEvent scan(game.View("frmMain")->Widget("ProgressBar1"), 5);
  QAccessibleValueChangeEvent mood(game.View("frmMain")->Widget("Nastroenie"), 55);
  QAccessibleEvent drawing(game.View("frmMain")->Widget("Label2"), QAccessible::NameChanged);
  state().frmMain->SetVisible(true);
  EXPECT_FALSE(ToldToAssistiveTechnology(scan));
  EXPECT_TRUE(ToldToAssistiveTechnology(mood));
  EXPECT_FALSE(ToldToAssistiveTechnology(drawing));
  QAccessibleEvent gone(game.View("frmMain")->Widget("ProgressBar1"), QAccessible::ObjectHide);
  EXPECT_TRUE(ToldToAssistiveTechnology(gone));
}

// A change of cash is said as a notification, and F2 reads the figures from
// any window.
TEST_F(Accessibility, TheCashChangeAndTheFiguresKeyAreSaid) {
  state().frmMain->SetVisible(true);
  TFormView* main = game.View("frmMain");
  auto* notice = dynamic_cast<TNotice*>(main->findChild<QWidget*>("Notice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
  state().GameState.Money = 11000;
  state().frmMain->UpdataTimer();
  // Each text on a board of its own, taken in turn.
  const auto told = [main] {
    QStringList said;
    for (const QWidget* board : main->findChildren<QWidget*>("Notice"))
      if (board->isVisible()) said << board->accessibleName();
    return said;
  };
  EXPECT_TRUE(told().contains("Ваши деньги 11000")) << told().join(" | ").toStdString();

  state().GameState.Mood = 56;
  state().frmMain->UpdataTimer();
  state().frmHard->SetVisible(true);
  QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
  QApplication::sendEvent(game.View("frmHard"), &f2);
  EXPECT_TRUE(told().contains("Ваши деньги 11000. Опыт 0. Настроение 56 %"))
      << told().join(" | ").toStdString();
  // The bank adds its account.
  state().frmBank->SetVisible(true);
  state().frmBank->Label4.SetCaption("500");
  QApplication::sendEvent(game.View("frmBank"), &f2);
  EXPECT_TRUE(told().contains("Ваши деньги 11000. Опыт 0. Настроение 56 %. На Вашем счете 500"))
      << told().join(" | ").toStdString();
}

}  // namespace
