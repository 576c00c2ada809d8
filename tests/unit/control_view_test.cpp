#include "input/control_view.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

// A made-up window with a row of each sort the screens draw apart.
const TFormSpec& Window() {
  static const TFormSpec spec{
      .name = "frmTest",
      .caption = "Окно",
      .width = 200,
      .height = 200,
      .borderless = false,
      .background = kNone,
      .widgets =
          {
              {.name = "Ok", .kind = WidgetKind::Button, .caption = "&Ok"},
              {.name = "Glyph",
               .kind = WidgetKind::PictureButton,
               .caption = "Купить",
               .picture = "buy"},
              {.name = "Link",
               .kind = WidgetKind::Label,
               .caption = "Работа",
               .font = {.underline = true},
               .handCursor = true},
              {.name = "Icon", .kind = WidgetKind::Label, .caption = "Мой\r\nкомпьютер"},
              {.name = "Face", .kind = WidgetKind::Picture, .hint = "Лицо", .picture = "face"},
              {.name = "Disk", .kind = WidgetKind::Picture, .hint = "Диск", .picture = "disk"},
              {.name = "Logo", .kind = WidgetKind::Picture, .picture = "logo", .decoration = true},
              {.name = "Close",
               .kind = WidgetKind::Mark,
               .caption = "X",
               .accessibleName = "Закрыть"},
              {.name = "Title", .kind = WidgetKind::Label, .caption = "Кварнус"},
              {.name = "Note",
               .kind = WidgetKind::Label,
               .caption = "Текст",
               .hint = "Подсказка",
               .color = colors::Teal,
               .handCursor = true,
               .helpCursor = true},
              {.name = "Percent", .kind = WidgetKind::SpinEdit, .hint = "Проценты"},
              {.name = "Mood", .kind = WidgetKind::Gauge, .hint = "Настроение"},
              {.name = "Group", .kind = WidgetKind::Panel, .caption = "Группа"},
              {.name = "Money",
               .kind = WidgetKind::Label,
               .caption = "12000",
               .figure = true,
               .announced = true},
          },
  };
  return spec;
}

const TWidgetSpec& Row(std::string_view name) {
  for (const TWidgetSpec& w : Window().widgets)
    if (name == w.name) return w;
  throw std::logic_error("no row " + std::string(name));
}

// The window's model with the handlers the game would bind.
struct TBound {
  TBound() {
    for (const char* name : {"Ok", "Glyph", "Link", "Icon", "Face", "Close"})
      window.Control(name).OnClick = [] {};
    // The title drags the window on a mouse button going down; it takes no click.
    window.Control("Title").OnMouseDown = [](MouseButton) {};
    // A part shows what it is while the pointer rests on it, and takes no click;
    // a shop's item shows its price so, and a click buys it.
    window.Control("Disk").OnMouseMove = [] {};
    window.Control("Glyph").OnMouseMove = [] {};
    window.Control("Group").OnMouseMove = [] {};
    window.SetVisible(true);
  }
  TControlView View(std::string_view name) const {
    return ViewOf(Window(), Row(name), &window.Control(name));
  }
  TWindow window{Window()};
};

TEST(ControlView, EachSortOfControlIsPressedFocusedAndSpokenOfAsItIs) {
  struct Case {
    const char* row;
    PressWay press;
    bool takesFocus;
    SpokenRole role;
    bool spoken;
    bool showsOnMove;
  };
  const Case cases[] = {
      {"Ok", PressWay::Button, true, SpokenRole::Button, true, false},
      {"Glyph", PressWay::Button, true, SpokenRole::Button, true, true},
      // Underlined text to click is a link; other text to click is a button.
      {"Link", PressWay::Link, true, SpokenRole::Link, true, false},
      {"Icon", PressWay::Link, true, SpokenRole::Button, true, false},
      // A hint for the status bar is no move of the game's.
      {"Face", PressWay::Picture, true, SpokenRole::Button, true, false},
      // A move handler alone shows on a move, and makes no press.
      {"Disk", PressWay::None, false, SpokenRole::Picture, true, true},
      {"Logo", PressWay::None, false, SpokenRole::Picture, false, false},
      {"Close", PressWay::Link, true, SpokenRole::Button, true, false},
      // A mouse-down handler alone makes no press and takes no focus.
      {"Title", PressWay::None, false, SpokenRole::Text, true, false},
      {"Percent", PressWay::None, true, SpokenRole::Entry, true, false},
      {"Mood", PressWay::None, false, SpokenRole::ProgressBar, true, false},
      {"Group", PressWay::None, false, SpokenRole::Pane, true, true},
  };
  const TBound bound;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const TControlView v = bound.View(c.row);
    EXPECT_EQ(v.press, c.press);
    EXPECT_EQ(v.takesFocus, c.takesFocus);
    EXPECT_EQ(v.role, c.role);
    EXPECT_EQ(v.spoken, c.spoken);
    EXPECT_EQ(v.showsOnMove, c.showsOnMove);
  }
}

TEST(ControlView, TextColourCursorAndHintAreResolved) {
  TBound bound;
  EXPECT_EQ(bound.View("Icon").text, "Мой\nкомпьютер");
  EXPECT_EQ(ShownText("a\r\n\r\nb\rc\n"), "a\n\nb\rc\n");
  EXPECT_EQ(bound.View("Close").spokenName, "Закрыть");
  // The letter Alt presses a button by: only a button's, and "&&" marks none.
  EXPECT_EQ(bound.View("Ok").accessKey, "o");
  EXPECT_EQ(bound.View("Link").accessKey, "");
  const std::pair<const char*, const char*> keys[] = {
      {"&Cancel", "c"}, {"Save && &Quit", "q"}, {"A && B", ""}, {"&Да", "Д"}, {"Ok&", ""}};
  for (const auto& [caption, key] : keys) EXPECT_EQ(AccessKey(caption), key) << caption;

  struct ColorCase {
    FontColor font;
    const char* row;
    uint32_t rgb;
  };
  const ColorCase colorCases[] = {
      {FontColor::WindowText, "Note", colors::Teal},   // the row's own
      {FontColor::WindowText, "Icon", colors::Black},  // the row gives none
      {FontColor::Red, "Note", colors::Red},
      {FontColor::Black, "Note", colors::Black},
  };
  for (const ColorCase& c : colorCases) {
    bound.window.Control(c.row).SetColor(c.font);
    EXPECT_EQ(bound.View(c.row).color, c.rgb) << c.row << " " << static_cast<int>(c.font);
  }

  const TControlView note = bound.View("Note");
  EXPECT_EQ(note.cursor, Cursor::Help);  // over the hand
  EXPECT_EQ(note.hint, "Подсказка");
  EXPECT_EQ(note.description, "Подсказка");
  EXPECT_EQ(bound.View("Link").cursor, Cursor::Hand);
  EXPECT_EQ(bound.View("Ok").cursor, Cursor::Arrow);

  // The model's changes show in the view.
  TControl& ok = bound.window.Control("Ok");
  ok.SetEnabled(false);
  ok.SetVisible(false);
  ok.SetLeft(17);
  EXPECT_FALSE(bound.View("Ok").enabled);
  EXPECT_FALSE(bound.View("Ok").shown);
  EXPECT_EQ(bound.View("Ok").left, 17);
}

TEST(ControlView, WithoutAModelTheRowsStartValuesShow) {
  const TControlView v = ViewOf(Window(), Row("Icon"), nullptr);
  EXPECT_EQ(v.text, "Мой\nкомпьютер");
  EXPECT_EQ(v.press, PressWay::None);
  EXPECT_FALSE(v.takesFocus);
  EXPECT_TRUE(ViewOf(Window(), Row("Ok"), nullptr).takesFocus);
}

TEST(ControlView, ACaptionChangeIsAnnouncedOnlyWhereItCanBeSeenAndSaysSomething) {
  TBound bound;
  TControl& money = bound.window.Control("Money");
  const auto said = [&] { return Announcement(Window(), Row("Money"), money); };
  money.SetCaption("11000");
  EXPECT_EQ(said(), "11000");
  money.SetCaption("");
  EXPECT_EQ(said(), std::nullopt);
  money.SetCaption("10000");
  bound.window.SetVisible(false);
  EXPECT_EQ(said(), std::nullopt);
  bound.window.SetVisible(true);
  money.SetVisible(false);
  EXPECT_EQ(said(), std::nullopt);
  // A row that is not announced never is.
  EXPECT_EQ(Announcement(Window(), Row("Icon"), bound.window.Control("Icon")), std::nullopt);
}

// A made-up dialog: its question, a figure beside its heading, a link, a
// drawing and its buttons.
const TFormSpec& Dialog() {
  static const TFormSpec spec{
      .name = "frmAsk",
      .caption = "Вопрос",
      .width = 200,
      .height = 100,
      .borderless = false,
      .background = kNone,
      .widgets =
          {
              {.name = "Question", .kind = WidgetKind::Label, .caption = "Берете?\r\nЕще один"},
              {.name = "Heading", .kind = WidgetKind::Label, .caption = "На счете "},
              {.name = "Sum", .kind = WidgetKind::Label, .labelledBy = "Heading", .figure = true},
              {.name = "Link", .kind = WidgetKind::Label, .caption = "Подробно"},
              {.name = "Line", .kind = WidgetKind::Label, .decoration = true},
              {.name = "Ok", .kind = WidgetKind::Button, .caption = "&Ok"},
              {.name = "Sure", .kind = WidgetKind::Label, .caption = "Точно", .readByTab = true},
          },
      .dialog = true,
  };
  return spec;
}

// A dialog is read with the texts it shows and nothing the player reaches
// by Tab; a window that is no dialog, without them.
TEST(ControlView, ADialogIsReadWithTheTextsItShows) {
  TWindow dialog{Dialog()};
  dialog.Control("Link").OnClick = [] {};
  const struct {
    const char* row;
    bool read;
  } cases[] = {
      {"Question", true}, {"Sum", true},  // the figure's name carries its heading
      {"Heading", false}, {"Link", false}, {"Line", false}, {"Ok", false}, {"Sure", false},
  };
  for (const auto& c : cases) {
    const TWidgetSpec* row = nullptr;
    for (const TWidgetSpec& w : Dialog().widgets)
      if (std::string_view(w.name) == c.row) row = &w;
    ASSERT_NE(row, nullptr) << c.row;
    EXPECT_EQ(ReadWithItsDialog(Dialog(), *row, &dialog.Control(c.row)), c.read) << c.row;
  }
  const TBound bound;
  EXPECT_FALSE(ReadWithItsDialog(Window(), Row("Icon"), nullptr));
  EXPECT_FALSE(ReadWithItsDialog(Window(), Row("Title"), &bound.window.Control("Title")));
}

}  // namespace
