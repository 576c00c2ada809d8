// The shop windows, the dialog and the bank as the screens give them: each
// named control at its place, with its size and caption. Pictures of every
// window go to build/screenshots for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QSpinBox>

#include "app/game.h"
#include "model/frm_hard.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"
#include "support/silent_media.h"

namespace {

struct Place {
  const char* window;
  const char* control;
  QRect geometry;
  const char* caption;  // nullptr: not checked
};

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
  for (const Window& w : {Window{"frmHard", {664, 426}, "Магазин Железа"},
                          Window{"frmSoft", {620, 352}, "Магазин Софта"},
                          Window{"frmBank", {525, 416}, "Банк"},
                          Window{"BRC", {251, 115}, "Внимание брак"}}) {
    TFormView* view = game.View(w.name);
    ASSERT_NE(view, nullptr) << w.name;
    EXPECT_EQ(view->size(), w.size) << w.name;
    EXPECT_EQ(view->windowTitle(), w.title) << w.name;
  }
}

TEST_F(ShopScreens, NamedControlsStandAtTheirPlaces) {
  const Place places[] = {
      {"frmHard", "Panel1", {5, 5, 156, 361}, nullptr},
      {"frmHard", "Panel2", {170, 5, 156, 361}, nullptr},
      {"frmHard", "Panel3", {335, 5, 156, 361}, nullptr},
      {"frmHard", "Panel4", {500, 5, 156, 361}, nullptr},
      {"frmHard", "Label5", {475, 395, 55, 16}, "Цена :"},
      {"frmHard", "Label6", {535, 395, 71, 16}, ""},
      {"frmHard", "Button33", {270, 390, 106, 25}, "&Ok"},
      {"frmSoft", "Label1", {10, 15, 169, 16}, "Оперционные системы"},
      {"frmSoft", "Label2", {205, 15, 38, 16}, "Игры"},
      {"frmSoft", "Label4", {290, 15, 137, 16}, "Програмирование"},
      {"frmSoft", "Label3", {490, 20, 91, 16}, "Антивирусы"},
      {"frmSoft", "Label5", {415, 275, 38, 16}, "Цена"},
      {"frmSoft", "Cena", {475, 275, 61, 16}, ""},
      {"frmSoft", "Button1", {215, 305, 181, 31}, "&Ok"},
      {"frmSoft", "Button2", {45, 45, 75, 25}, "Windows 95"},
      {"frmSoft", "Button7", {45, 80, 75, 25}, "Windows 98"},
      {"frmSoft", "Button6", {45, 115, 75, 25}, "Windows ME"},
      {"frmSoft", "Button5", {45, 150, 75, 25}, "Windows NT"},
      {"frmSoft", "Button4", {45, 185, 75, 25}, "Windows XP"},
      {"frmSoft", "Button3", {45, 220, 75, 25}, "Win Server"},
      {"frmSoft", "Button13", {180, 45, 75, 25}, "DOOM3"},
      {"frmSoft", "Button12", {180, 100, 75, 25}, "Call Of Duty"},
      {"frmSoft", "Button11", {180, 160, 75, 25}, "Air Wolf"},
      {"frmSoft", "Button10", {180, 220, 75, 25}, "Submarine"},
      {"frmSoft", "Button8", {320, 45, 75, 25}, "Assembler"},
      {"frmSoft", "Button20", {320, 80, 75, 25}, "Basic"},
      {"frmSoft", "Button19", {320, 115, 75, 25}, "Pascal"},
      {"frmSoft", "Button18", {320, 150, 75, 25}, "C"},
      {"frmSoft", "Button17", {320, 185, 75, 25}, "Borland C++"},
      {"frmSoft", "Button16", {320, 220, 75, 25}, "Web Maker"},
      {"frmSoft", "Button15", {465, 50, 141, 25}, "Антивирус касперского"},
      {"frmSoft", "Button14", {465, 130, 141, 25}, "Dr Web"},
      {"frmSoft", "Button9", {465, 215, 141, 25}, "Aids"},
      {"BRC", "Label1", {15, 15, 221, 31}, "Вам продали бракованный товар\nБудете брать еще один"},
      {"BRC", "Button1", {45, 70, 71, 26}, "&Ok"},
      {"BRC", "Button2", {130, 70, 71, 26}, "&Cancel"},
      {"frmBank", "Panel1", {15, 40, 496, 141}, nullptr},
      {"frmBank", "Panel2", {15, 195, 496, 176}, nullptr},
      {"frmBank", "Image1", {3, 3, 31, 31}, nullptr},
      {"frmBank", "Label1", {40, 10, 480, 20}, "Ваш счет в банке: 0372070907357087957964368696465"},
      {"frmBank", "Label8", {20, 122, 456, 44},
       "За банковские операции вы должны заплатить 1% от оперируемой суммы"},
      {"frmBank", "Spin1", {20, 45, 116, 22}, nullptr},
      {"frmBank", "Button1", {230, 380, 75, 25}, "&Ok"},
  };
  for (const Place& p : places) {
    QWidget* w = Find(p.window, p.control);
    ASSERT_NE(w, nullptr) << p.window << "." << p.control;
    EXPECT_EQ(w->geometry(), p.geometry) << p.window << "." << p.control;
    if (p.caption) {
      EXPECT_EQ(TextOf(w), QString::fromUtf8(p.caption)) << p.window << "." << p.control;
    }
  }
  for (const char* amount : {"Label4", "Label5"})
    EXPECT_EQ(Find("frmBank", amount)->size(), QSize(241, 18)) << amount;
}

TEST_F(ShopScreens, HardwareItemsStackOnTheirPanels) {
  // Top to bottom on each panel, as the shop shows them.
  const std::vector<std::pair<const char*, std::vector<std::pair<int, const char*>>>> panels = {
      {"Panel1", {{1, "Intel Pentium I \"166\""}, {2, "Intel Pentium II \"400\""},
                  {3, "Intel Pentium II \"533\""}, {4, "Intel Pentium III \"735\""},
                  {5, "Intel Pentium III \"1066\""}, {6, "Intel Pentium IV \"1866\""},
                  {7, "Intel Pentium IV \"2200\""}, {8, "Intel Pentium IV \"3500\""}}},
      {"Panel2", {{17, "100 Mb"}, {19, "800 Mb"}, {20, "1 Gb"}, {21, "4 Gb"}, {22, "20 Gb"},
                  {23, "40 Gb"}, {24, "80 Gb"}, {18, "160 Gb"}}},
      {"Panel3", {{9, "8 Mb"}, {14, "16 Mb"}, {13, "32 Mb"}, {12, "64 Mb"}, {11, "128 Mb"},
                  {10, "256 Mb"}, {15, "512 Mb"}, {16, "1.024 Gb"}}},
      {"Panel4", {{25, "Монитор Samsung 17'"}, {26, "Звуковая карта"}, {32, "Колонки"},
                  {31, "Мышь и Клавиатура"}, {30, "Модем 56К"}, {29, "Модем ISDN"},
                  {28, "CD - ROM"}, {27, "Floppy Disk"}}},
  };
  const std::map<std::string, int> widths = {
      {"Panel1", 126}, {"Panel2", 86}, {"Panel3", 86}, {"Panel4", 121}};
  for (const auto& [panel, items] : panels) {
    for (size_t row = 0; row < items.size(); ++row) {
      const std::string name = "Button" + std::to_string(items[row].first);
      QWidget* w = Find("frmHard", name.c_str());
      ASSERT_NE(w, nullptr) << name;
      EXPECT_EQ(w->parentWidget()->objectName(), panel) << name;
      EXPECT_EQ(w->y(), 40 + 35 * static_cast<int>(row)) << name;
      EXPECT_EQ(w->size(), QSize(widths.at(panel), 25)) << name;
      EXPECT_EQ(TextOf(w), QString::fromUtf8(items[row].second)) << name;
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
