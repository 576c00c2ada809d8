// The shop windows, the dialog and the bank as the screens give them: their
// sizes and titles, and the hardware shop's items on their panels. Pictures
// of every window go to build/screenshots for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>

#include "app/game.h"
#include "model/frm_hard.h"
#include "support/silent_media.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

namespace {

QString TextOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return {};
}

class ShopScreens : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(false); }
  QWidget* Find(const char* window, const char* control) {
    TFormView* view = game.View(window);
    return view ? view->findChild<QWidget*>(control) : nullptr;
  }
  TQtGame game{std::make_unique<TSilentMedia>()};
};

TEST_F(ShopScreens, WindowsHaveTheirSizeAndTitle) {
  struct Window {
    const char* name;
    QSize size;
    const char* title;
  };
  for (const Window& w :
       {Window{"frmHard", {664, 426}, "Магазин Железа"},
        Window{"frmSoft", {620, 352}, "Магазин Софта"}, Window{"frmBank", {525, 416}, "Банк"},
        Window{"BRC", {251, 115}, "Внимание брак"}}) {
    TFormView* view = game.View(w.name);
    ASSERT_NE(view, nullptr) << w.name;
    EXPECT_EQ(view->size(), w.size) << w.name;
    EXPECT_EQ(view->windowTitle(), w.title) << w.name;
  }
}

TEST_F(ShopScreens, HardwareItemsStackOnTheirPanels) {
  // Top to bottom on each panel, as the shop shows them.
  const std::vector<std::pair<const char*, std::vector<std::pair<int, const char*>>>> panels = {
      {"Panel1",
       {{1, "Intel Pentium I \"166\""},
        {2, "Intel Pentium II \"400\""},
        {3, "Intel Pentium II \"533\""},
        {4, "Intel Pentium III \"735\""},
        {5, "Intel Pentium III \"1066\""},
        {6, "Intel Pentium IV \"1866\""},
        {7, "Intel Pentium IV \"2200\""},
        {8, "Intel Pentium IV \"3500\""}}},
      {"Panel2",
       {{17, "100 Mb"},
        {19, "800 Mb"},
        {20, "1 Gb"},
        {21, "4 Gb"},
        {22, "20 Gb"},
        {23, "40 Gb"},
        {24, "80 Gb"},
        {18, "160 Gb"}}},
      {"Panel3",
       {{9, "8 Mb"},
        {14, "16 Mb"},
        {13, "32 Mb"},
        {12, "64 Mb"},
        {11, "128 Mb"},
        {10, "256 Mb"},
        {15, "512 Mb"},
        {16, "1.024 Gb"}}},
      {"Panel4",
       {{25, "Монитор Samsung 17'"},
        {26, "Звуковая карта"},
        {32, "Колонки"},
        {31, "Мышь и Клавиатура"},
        {30, "Модем 56К"},
        {29, "Модем ISDN"},
        {28, "CD - ROM"},
        {27, "Floppy Disk"}}},
  };
  for (const auto& [panel, items] : panels) {
    int above = -1;
    for (const auto& [button, caption] : items) {
      const std::string name = "Button" + std::to_string(button);
      QWidget* w = Find("frmHard", name.c_str());
      ASSERT_NE(w, nullptr) << name;
      EXPECT_EQ(w->parentWidget()->objectName(), panel) << name;
      EXPECT_GT(w->y(), above) << name << " is not under the item before it";
      above = w->y();
      EXPECT_EQ(TextOf(w), QString::fromUtf8(caption)) << name;
    }
  }
  EXPECT_FALSE(Find("frmHard", "Button29")->isEnabled());  // the ISDN modem waits
}

TEST_F(ShopScreens, PicturesOfEveryWindow) {
  const QString dir = QStringLiteral(SCREENSHOT_DIR);
  QDir().mkpath(dir);
  for (const char* name : {"frmMain", "frmAbout", "frmHard", "frmSoft", "frmBank", "BRC"}) {
    TFormView* view = game.View(name);
    ASSERT_NE(view, nullptr) << name;
    EXPECT_TRUE(view->grab().save(dir + "/" + name + ".png")) << name;
  }
}

}  // namespace
