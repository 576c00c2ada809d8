// The bank's percentage entries on screen: whatever the player types stays
// in the entry until the focus leaves it, then the game reads the whole text
// and the entry shows the percentage the game made of it. The arrows step
// the game's value.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <string>

#include "app/game.h"
#include "model/frm_bank.h"
#include "support/silent_media.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

namespace {

class BankEntries : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start(/*withSplash=*/false);
    bank = game.View("frmBank");
    ASSERT_NE(bank, nullptr);
    // Shown and active without the modal loop, so the focus can move.
    model().SetVisible(true);  // the view follows its model
    QApplication::setActiveWindow(bank);
    ASSERT_TRUE(QTest::qWaitForWindowActive(bank));
  }
  TfrmBank& model() { return *game.Game().frmBank; }
  QAbstractSpinBox* Entry(const char* name) { return bank->findChild<QAbstractSpinBox*>(name); }
  // Focus in, everything selected, the text typed key by key.
  void Type(QAbstractSpinBox* entry, const QString& text) {
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, text);
  }

  TQtGame game{std::make_unique<TSilentMedia>()};
  TFormView* bank = nullptr;
};

TEST_F(BankEntries, TheWholeTypedTextIsReadWhenTheFocusLeaves) {
  struct Case {
    const char* typed;
    int value;
  };
  const Case cases[] = {{"250", 100}, {"-5", 0},  {"999999999999", 100}, {"1e2", 0}, {"0x10", 0},
                        {"42", 42},   {" 7 ", 7}, {"+100", 100}};
  QAbstractSpinBox* entry = Entry("Spin1");
  QWidget* elsewhere = Entry("Spin2");
  ASSERT_NE(entry, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    model().Spin1.SetValue(55);  // a value the typing must replace
    Type(entry, c.typed);
    // Nothing is read while the player is still typing.
    EXPECT_EQ(entry->text().toStdString(), c.typed);
    EXPECT_EQ(model().Spin1.Value(), 55);
    elsewhere->setFocus();
    EXPECT_EQ(model().Spin1.Value(), c.value);
    EXPECT_EQ(entry->text().toStdString(), std::to_string(c.value));
  }
}

TEST_F(BankEntries, EnterAndAButtonReadTheTextBeforeAnythingElse) {
  QAbstractSpinBox* deposit = Entry("Spin1");
  Type(deposit, "250");
  QTest::keyClick(deposit, Qt::Key_Return);
  EXPECT_EQ(model().Spin1.Value(), 100);
  EXPECT_EQ(deposit->text(), "100");

  // Pressing "Положить" takes the focus first, so the typed 50 is deposited.
  game.Game().GameState.Money = 12345;
  game.Game().GameState.BankBalance = 0;
  Type(deposit, "50");
  QTest::mouseClick(bank->findChild<QPushButton*>("Button2"), Qt::LeftButton);
  EXPECT_EQ(game.Game().GameState.BankBalance, 6150);
  EXPECT_EQ(model().Spin1.Value(), 0);
  EXPECT_EQ(deposit->text(), "0");
}

TEST_F(BankEntries, ArrowsStepTheGameValue) {
  QAbstractSpinBox* withdraw = Entry("Spin2");
  withdraw->setFocus();
  QTest::keyClick(withdraw, Qt::Key_Up);
  QTest::keyClick(withdraw, Qt::Key_Up);
  EXPECT_EQ(model().Spin2.Value(), 2);
  QTest::keyClick(withdraw, Qt::Key_Down);
  EXPECT_EQ(model().Spin2.Value(), 1);
  EXPECT_EQ(withdraw->text(), "1");

  // A typed text is read first, then stepped.
  Type(withdraw, "42");
  QTest::keyClick(withdraw, Qt::Key_Up);
  EXPECT_EQ(model().Spin2.Value(), 43);
  Type(withdraw, "250");
  QTest::keyClick(withdraw, Qt::Key_Down);
  EXPECT_EQ(model().Spin2.Value(), 99);

  // The arrow buttons beside the text, clicked with the mouse.
  QStyleOptionSpinBox option;
  option.initFrom(withdraw);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QRect up = withdraw->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                     QStyle::SC_SpinBoxUp, withdraw);
  const QRect down = withdraw->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                       QStyle::SC_SpinBoxDown, withdraw);
  QTest::mouseClick(withdraw, Qt::LeftButton, {}, down.center());
  EXPECT_EQ(model().Spin2.Value(), 98);
  QTest::mouseClick(withdraw, Qt::LeftButton, {}, up.center());
  EXPECT_EQ(model().Spin2.Value(), 99);
  EXPECT_EQ(withdraw->text(), "99");
}

}  // namespace
