#include "input/announcements.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A made-up window with a row for each way of being announced.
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
              {.name = "Label", .kind = WidgetKind::Label, .caption = "Деньги"},
              {.name = "Money",
               .kind = WidgetKind::Label,
               .caption = "100",
               .labelledBy = "Label",
               .figure = true,
               .announced = true},
              {.name = "Scan", .kind = WidgetKind::Panel, .visible = false},
              {.name = "Found",
               .kind = WidgetKind::Label,
               .parent = "Scan",
               .caption = "Вирусы не обнаружены ... Ok",
               .visible = false,
               .announcedWhenShown = true},
              {.name = "Page", .kind = WidgetKind::Panel, .visible = false},
              {.name = "Address",
               .kind = WidgetKind::Label,
               .parent = "Page",
               .caption = "www.chat"},
              {.name = "Chat",
               .kind = WidgetKind::Label,
               .parent = "Page",
               .labelledBy = "Address",
               .announcedWhenShown = true,
               .announcedAdded = true,
               .readByTab = true},
              {.name = "Heading", .kind = WidgetKind::Label, .caption = "Настроение"},
              {.name = "Mood",
               .kind = WidgetKind::Gauge,
               .labelledBy = "Heading",
               .figure = true,
               .announcedJump = 2},
              {.name = "Plain", .kind = WidgetKind::Label, .caption = "Текст"},
          },
  };
  return spec;
}

const TWidgetSpec& Row(std::string_view name) {
  for (const TWidgetSpec& w : Window().widgets)
    if (name == w.name) return w;
  throw std::logic_error("no row " + std::string(name));
}

struct TTold {
  TTold() { window.SetVisible(true); }
  TControl& operator[](const char* name) { return window.Control(name); }
  // What the change just made is told as.
  std::optional<std::string> Said(const char* name, Prop prop) {
    std::optional<std::string> said = told.Changed(window.Control(name), prop);
    if (prop != Prop::Visible) return said;
    EXPECT_EQ(said, std::nullopt);  // told once the event is over
    return told.Settled();
  }
  TWindow window{Window()};
  TAnnouncements told{Window(), window};
};

TEST(Announcements, EachRowIsToldOfTheChangesItAnnounces) {
  struct Case {
    const char* what;
    const char* control;
    Prop prop;
    std::function<void(TTold&)> change;
    std::optional<std::string> said;
  };
  const Case cases[] = {
      {"a figure's new caption", "Money", Prop::Caption,
       [](TTold& t) { t["Money"].SetCaption("90"); }, "Деньги 90"},
      {"an unannounced caption", "Plain", Prop::Caption,
       [](TTold& t) { t["Plain"].SetCaption("Другое"); }, std::nullopt},
      {"a result shown in a hidden panel", "Found", Prop::Visible,
       [](TTold& t) { t["Found"].SetVisible(true); }, std::nullopt},
      {"a result shown in a shown panel", "Found", Prop::Visible,
       [](TTold& t) {
         t["Scan"].SetVisible(true);
         t.Said("Scan", Prop::Visible);
         t["Found"].SetVisible(true);
       },
       "Вирусы не обнаружены ... Ok"},
      {"a panel shown over a result shown", "Scan", Prop::Visible,
       [](TTold& t) {
         t["Found"].SetVisible(true);
         t.Said("Found", Prop::Visible);
         t["Scan"].SetVisible(true);
       },
       "Вирусы не обнаружены ... Ok"},
      {"a window opened and its old result hidden in one event", "Found", Prop::Visible,
       [](TTold& t) {
         t["Found"].SetVisible(true);
         t.Said("Found", Prop::Visible);
         t["Scan"].SetVisible(true);
         t.told.Changed(t["Scan"], Prop::Visible);
         t["Found"].SetVisible(false);
       },
       std::nullopt},
      {"an empty page opened: its address", "Page", Prop::Visible,
       [](TTold& t) { t["Page"].SetVisible(true); }, "www.chat"},
      {"a line added unseen", "Chat", Prop::Caption,
       [](TTold& t) { t["Chat"].SetCaption("Привет.   "); }, std::nullopt},
      {"a page opened with text: all of it", "Page", Prop::Visible,
       [](TTold& t) {
         t["Chat"].SetCaption("Привет.   ");
         t.Said("Chat", Prop::Caption);
         t["Page"].SetVisible(true);
       },
       "www.chat Привет."},
      {"a line added in sight: that line alone", "Chat", Prop::Caption,
       [](TTold& t) {
         t["Chat"].SetCaption("Привет.   ");
         t.Said("Chat", Prop::Caption);
         t["Page"].SetVisible(true);
         t.Said("Page", Prop::Visible);
         t["Chat"].SetCaption("Привет.   Наливай.   ");
       },
       "Наливай."},
      {"a text wiped", "Chat", Prop::Caption,
       [](TTold& t) {
         t["Page"].SetVisible(true);
         t.Said("Page", Prop::Visible);
         t["Chat"].SetCaption("Привет.   ");
         t.Said("Chat", Prop::Caption);
         t["Chat"].SetCaption("");
       },
       std::nullopt},
      {"a text that starts afresh: all of it", "Chat", Prop::Caption,
       [](TTold& t) {
         t["Page"].SetVisible(true);
         t.Said("Page", Prop::Visible);
         t["Chat"].SetCaption("Привет.   ");
         t.Said("Chat", Prop::Caption);
         t["Chat"].SetCaption("Наливай.   ");
       },
       "Наливай."},
      {"a gauge's fall of a point", "Mood", Prop::Position,
       [](TTold& t) { t["Mood"].SetPosition(-1); }, std::nullopt},
      {"a gauge's jump", "Mood", Prop::Position, [](TTold& t) { t["Mood"].SetPosition(10); },
       "Настроение 10 %"},
      {"a gauge's jump down", "Mood", Prop::Position,
       [](TTold& t) {
         t["Mood"].SetPosition(60);
         t.Said("Mood", Prop::Position);
         t["Mood"].SetPosition(10);
       },
       "Настроение 10 %"},
      {"a gauge's falls, point by point", "Mood", Prop::Position,
       [](TTold& t) {
         for (int at : {60, 59, 58, 57}) {
           t["Mood"].SetPosition(at);
           t.Said("Mood", Prop::Position);
         }
         t["Mood"].SetPosition(56);
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTold t;
    t["Mood"].SetRange(0, 100);
    c.change(t);
    EXPECT_EQ(t.Said(c.control, c.prop), c.said);
  }
}

TEST(Announcements, NothingIsToldOfAWindowNobodySees) {
  TTold t;
  t["Page"].SetVisible(true);
  t.Said("Page", Prop::Visible);
  t.window.SetVisible(false);
  t["Money"].SetCaption("90");
  EXPECT_EQ(t.Said("Money", Prop::Caption), std::nullopt);
  t["Chat"].SetCaption("Привет.   ");
  EXPECT_EQ(t.Said("Chat", Prop::Caption), std::nullopt);
  t["Mood"].SetPosition(50);
  EXPECT_EQ(t.Said("Mood", Prop::Position), std::nullopt);
  // Seen again: only what is added from then on.
  t.window.SetVisible(true);
  t["Chat"].SetCaption("Привет.   Я тута.   ");
  EXPECT_EQ(t.Said("Chat", Prop::Caption), "Я тута.");
}

TEST(Announcements, AGaugeWithItsPercentageIsAFigure) {
  TTold t;
  t["Mood"].SetRange(0, 100);
  t["Mood"].SetPosition(56);
  EXPECT_EQ(SpokenFigure(Window(), Row("Mood"), t["Mood"]), "Настроение 56 %");
  EXPECT_EQ(SpokenFigure(Window(), Row("Money"), t["Money"]), "Деньги 100");
}

// A window of its own figure (the bank's account) and one without any.
const TFormSpec& Account() {
  static const TFormSpec spec{
      .name = "frmAccount",
      .caption = "Счет",
      .width = 100,
      .height = 100,
      .borderless = false,
      .background = kNone,
      .widgets =
          {
              {.name = "Heading", .kind = WidgetKind::Label, .caption = "На счете "},
              {.name = "Sum", .kind = WidgetKind::Label, .labelledBy = "Heading", .figure = true},
              {.name = "Plain", .kind = WidgetKind::Label, .caption = "Текст"},
          },
  };
  return spec;
}

const TFormSpec& NoFigures() {
  static const TFormSpec spec{
      .name = "frmPlain",
      .caption = "Окно",
      .width = 100,
      .height = 100,
      .borderless = false,
      .background = kNone,
      .widgets = {{.name = "Plain", .kind = WidgetKind::Label, .caption = "Текст"}},
  };
  return spec;
}

// F2: the main window's figures from any window, then the window's own.
TEST(Announcements, TheFiguresKeySaysTheMainWindowsFiguresThenTheWindowsOwn) {
  TTold t;
  t["Mood"].SetRange(0, 100);
  t["Mood"].SetPosition(56);
  TWindow account{Account()};
  account.Control("Sum").SetCaption("500");
  TWindow plain{NoFigures()};
  const std::string main = "Деньги 100. Настроение 56 %";
  EXPECT_EQ(SpokenFigures(Window(), t.window), main);
  EXPECT_EQ(SpokenFigures(NoFigures(), plain), "");
  const struct {
    const TFormSpec* table;
    const TWindow* window;
    std::string said;
  } cases[] = {
      {nullptr, nullptr, main},
      {&Window(), &t.window, main},  // the main window's own, once
      {&NoFigures(), &plain, main},
      {&Account(), &account, main + ". На счете 500"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FiguresKeySays(Window(), t.window, c.table, c.window), c.said)
        << (c.table ? c.table->name : "no window");
}

}  // namespace
