#include "model/spoken_names.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A made-up window with one row of each sort a screen reader treats apart: a
// shop's group (its panel, its heading and an item in it), a price beside its
// label, a gauge beside its label, pictures named and only drawn, a frame mark
// with a name of its own, and plain buttons.
const TFormSpec& Window() {
  static const TFormSpec spec{
      .name = "frmTest",
      .caption = "Окно",
      .width = 100,
      .height = 100,
      .borderless = false,
      .background = kNone,
      .widgets =
          {
              {.name = "Group", .kind = WidgetKind::Panel, .labelledBy = "Heading"},
              {.name = "Heading",
               .kind = WidgetKind::Label,
               .parent = "Group",
               .caption = " Процессоры\r\n"},
              {.name = "Item",
               .kind = WidgetKind::Button,
               .parent = "Group",
               .caption = "Intel &Pentium",
               .hint = "Купить",
               .labelledBy = "Heading"},
              {.name = "NamedItem",
               .kind = WidgetKind::PictureButton,
               .parent = "Group",
               .caption = "AMD",
               .accessibleName = "Процессор AMD",
               .labelledBy = "Heading"},
              {.name = "PriceLabel", .kind = WidgetKind::Label, .caption = "Цена :"},
              {.name = "Price",
               .kind = WidgetKind::Label,
               .labelledBy = "PriceLabel",
               .figure = true},
              {.name = "MoodLabel", .kind = WidgetKind::Label, .caption = "Настроение"},
              {.name = "Mood",
               .kind = WidgetKind::Gauge,
               .hint = "Ваше настроение",
               .labelledBy = "MoodLabel",
               .figure = true},
              {.name = "Face",
               .kind = WidgetKind::Picture,
               .caption = "не показывается",
               .hint = "Смеющееся лицо"},
              {.name = "Logo", .kind = WidgetKind::Picture, .decoration = true},
              {.name = "Close",
               .kind = WidgetKind::Mark,
               .caption = "X",
               .hint = "Закрыть окно",
               .accessibleName = "Закрыть"},
              {.name = "Ok", .kind = WidgetKind::Button, .caption = "  &Ok  "},
              {.name = "Bank", .kind = WidgetKind::Button, .caption = " Банк ", .hint = "Банк"},
              {.name = "Blank", .kind = WidgetKind::Button, .caption = "", .hint = "Пустая кнопка"},
              {.name = "Note", .kind = WidgetKind::Label, .caption = "", .hint = "Подсказка"},
              {.name = "Percent", .kind = WidgetKind::SpinEdit, .hint = "Сколько процентов"},
          },
  };
  return spec;
}

const TWidgetSpec& Row(const char* name) {
  for (const TWidgetSpec& w : Window().widgets)
    if (std::string_view(w.name) == name) return w;
  throw std::logic_error(std::string("no row ") + name);
}

// Each row showing a caption: what it is called and what is heard with it.
TEST(SpokenNames, EachSortOfRowIsNamedAndDescribed) {
  struct Case {
    const char* row;
    const char* caption;  // what the control shows now
    const char* name;
    const char* description;
  };
  const Case cases[] = {
      // A group's panel is its heading; its heading is a label's caption, trimmed.
      {"Group", "", "Процессоры", ""},
      {"Heading", " Процессоры\r\n", "Процессоры", ""},
      // An item keeps its caption and hears its group and its hint with it.
      {"Item", "Intel &Pentium", "Intel Pentium", "Процессоры. Купить"},
      {"NamedItem", "AMD", "Процессор AMD", "Процессоры"},
      // A figure is said after its label, and is nothing while it shows nothing.
      {"Price", "1000", "Цена : 1000", ""},
      {"Price", "", "", ""},
      {"Price", " \r\n", "", ""},
      // A gauge is its label; its hint, the name it would have without one, is
      // not heard besides.
      {"Mood", "", "Настроение", ""},
      // A picture is its hint, whatever caption its row has; the hint is not heard twice.
      {"Face", "не показывается", "Смеющееся лицо", ""},
      {"Logo", "", "", ""},
      // A row's own name wins over its caption; its hint is still heard.
      {"Close", "X", "Закрыть", "Закрыть окно"},
      {"Ok", "  &Ok  ", "Ok", ""},
      {"Bank", " Банк ", "Банк", ""},
      // A button without a caption is its hint; a label without one is nothing.
      {"Blank", "", "Пустая кнопка", ""},
      {"Note", "", "", "Подсказка"},
      {"Note", "Текст", "Текст", "Подсказка"},
      {"Percent", "50", "Сколько процентов", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " showing \"" + c.caption + "\"");
    EXPECT_EQ(SpokenName(Window(), Row(c.row), c.caption), c.name);
    EXPECT_EQ(SpokenDescription(Window(), Row(c.row)), c.description);
  }
}

// What the focus shows (the price a shop's item puts up) goes after the
// group and the hint, each part after a full stop.
TEST(SpokenNames, WhatTheFocusShowsEndsTheDescription) {
  const std::vector<std::string> price = {"Цена : 1000"};
  EXPECT_EQ(SpokenDescription(Window(), Row("Item"), price), "Процессоры. Купить. Цена : 1000");
  EXPECT_EQ(SpokenDescription(Window(), Row("Ok"), price), "Цена : 1000");
  const std::vector<std::string> two = {"Цена : 1000", "Осталось 2"};
  EXPECT_EQ(SpokenDescription(Window(), Row("Ok"), two), "Цена : 1000. Осталось 2");
}

// A caption as said: mnemonics dropped ("&&" is one "&", a last "&" stays),
// its whitespace, Unicode's spaces and line breaks too, one space between
// words and none at the ends; characters that only look empty stay.
TEST(SpokenNames, CaptionsLoseMnemonicsPaddingAndLineBreaks) {
  struct Case {
    const char* caption;
    const char* said;
  };
  const Case cases[] = {
      {"&Ok", "Ok"},
      {"Tom && Jerry", "Tom & Jerry"},
      {"&&&Да", "&Да"},
      {"Ура&", "Ура&"},
      {"&", "&"},
      {"Работа рассыльщиком\r\nпочты", "Работа рассыльщиком почты"},
      {"\t Ваши\v\fденьги \n", "Ваши деньги"},
      {"& Банк", "Банк"},
      {"\u00a0Цена\u2003:\u3000", "Цена :"},  // no-break, em and ideographic spaces
      {"a\u0085b\u1680c\u2028d\u2029e\u202ff\u205fg\u200ah", "a b c d e f g h"},
      {"a\u200bb\u180ec\ufeffd", "a\u200bb\u180ec\ufeffd"},  // zero-width: not spaces
      {"&\u00a0x", "x"},
      {"Intel Pentium I \"166\"", "Intel Pentium I \"166\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AccessibleName(Row("Ok"), c.caption), c.said) << '"' << c.caption << '"';
  // Nothing left of the caption: a button is its hint, a label nothing.
  EXPECT_EQ(AccessibleName(Row("Blank"), " \r\n&"), "&");
  EXPECT_EQ(AccessibleName(Row("Blank"), " &\r\n"), "Пустая кнопка");
  EXPECT_EQ(AccessibleName(Row("Blank"), " \u2003\r\n"), "Пустая кнопка");
  EXPECT_EQ(AccessibleName(Row("Note"), " \u2003\r\n"), "");
}

// A label a figure or gauge beside it reads out is not met on its own, nor is
// what only draws; a group's heading, which its items do not say, is.
TEST(SpokenNames, OnlyLabelsOfFiguresAndDecorationsAreKeptFromScreenReaders) {
  struct Case {
    const char* row;
    bool folded;
    bool offered;
  };
  const Case cases[] = {
      {"PriceLabel", true, false}, {"MoodLabel", true, false}, {"Logo", false, false},
      {"Heading", false, true},    {"Price", false, true},     {"Mood", false, true},
      {"Item", false, true},       {"Face", false, true},      {"Note", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldedIntoItsFigure(Window(), Row(c.row)), c.folded) << c.row;
    EXPECT_EQ(OfferedToScreenReaders(Window(), Row(c.row)), c.offered) << c.row;
  }
}

// The heading is the labelling row's caption as the table gives it; a row
// labelled by a row the window lacks has none.
TEST(SpokenNames, HeadingsComeFromTheLabellingRow) {
  EXPECT_EQ(SpokenHeading(Window(), Row("Item")), "Процессоры");
  EXPECT_EQ(SpokenHeading(Window(), Row("Price")), "Цена :");
  EXPECT_EQ(SpokenHeading(Window(), Row("Ok")), "");
  const TWidgetSpec stray{.name = "Stray", .kind = WidgetKind::Label, .labelledBy = "Nowhere"};
  EXPECT_EQ(SpokenHeading(Window(), stray), "");
  EXPECT_EQ(SpokenName(Window(), stray, "12"), "12");
}

}  // namespace
