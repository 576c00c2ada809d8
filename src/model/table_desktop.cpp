// The simulated desktop inside the main window's screen area: its icons, the
// taskbar, the My Computer window, the virus scan window and the Start menu.
// The browser is in layout_browser.cpp. The game shows and moves the windows;
// these rows give their look and their places at start.
#include "model/table_desktop.h"

namespace desktop_rows {

TWidgetSpec Text(const char* name, const char* parent, int left, int top, int width, int height,
                 const char* caption, const char* hint) {
  return {.name = name, .kind = WidgetKind::Label, .parent = parent, .left = left, .top = top,
          .width = width, .height = height, .caption = caption, .hint = hint};
}

TWidgetSpec Strip(const char* name, const char* parent, int left, int top, int width, int height,
                  uint32_t background, const char* caption, const char* hint) {
  TWidgetSpec w = Text(name, parent, left, top, width, height, caption, hint);
  w.background = background;
  return w;
}

TWidgetSpec CloseBox(const char* name, const char* parent, int left, int top, int size,
                     const char* caption) {
  TWidgetSpec w = Strip(name, parent, left, top, size, size, colors::Red, caption);
  w.handCursor = true;
  w.centred = true;
  return w;
}

TWidgetSpec Link(const char* name, const char* parent, int left, int top, int width,
                 const char* caption, const char* hint) {
  TWidgetSpec w = Text(name, parent, left, top, width, kLineHeight, caption, hint);
  w.font.underline = true;
  w.color = colors::ActiveCaption;
  w.handCursor = true;
  return w;
}

TWidgetSpec Address(const char* name, const char* parent, int left, int top, int width,
                    const char* caption, bool underline) {
  TWidgetSpec w = Text(name, parent, left, top, width, 16, caption);
  w.font = {.pixelSize = 13, .bold = true, .underline = underline};
  return w;
}

}  // namespace desktop_rows

namespace {

using namespace desktop_rows;

constexpr const char* kMyComputerHint = "Окно Моего Компьютера";

// A desktop icon: a picture the player clicks.
TWidgetSpec DesktopIcon(const char* name, int top, const char* picture, const char* hint,
                        bool visible, const char* accessibleName = nullptr) {
  return {.name = name, .kind = WidgetKind::Picture, .parent = "Desktop", .left = 5, .top = top,
          .width = 32, .height = 32, .hint = hint, .visible = visible, .handCursor = true,
          .picture = picture, .accessibleName = accessibleName};
}

// An installed part in My Computer; hidden until the part is there.
TWidgetSpec PartIcon(const char* name, int left, int top, int size, const char* picture,
                     const char* hint, bool helpCursor, const char* accessibleName) {
  return {.name = name, .kind = WidgetKind::Picture, .parent = "Panel3", .left = left,
          .top = top, .width = size, .height = size, .hint = hint, .visible = false,
          .helpCursor = helpCursor, .picture = picture, .accessibleName = accessibleName};
}

// A close box drawn as a letter, named for what it closes.
TWidgetSpec NamedCloseBox(const char* name, const char* parent, int left, int top, int size,
                          const char* caption, const char* accessibleName) {
  TWidgetSpec w = CloseBox(name, parent, left, top, size, caption);
  w.accessibleName = accessibleName;
  return w;
}

// A line of the properties column, on its pale blue.
TWidgetSpec Property(const char* name, int left, int top, int width, const char* caption = "") {
  return Strip(name, "Panel3", left, top, width, kLineHeight, colors::PaleBlue, caption);
}

// The aqua bars between the groups of parts.
TWidgetSpec Separator(const char* name, int top) {
  return Strip(name, "Panel3", 75, top, 171, 6, colors::Aqua, "", kMyComputerHint);
}

void AddDesktop(std::vector<TWidgetSpec>& rows) {
  rows.push_back({.name = "Desktop", .kind = WidgetKind::Panel, .parent = "Panel2", .left = 5,
                  .top = 5, .width = 400, .height = 300, .hint = "Экран моего монитора",
                  .background = colors::GradientInactiveCaption, .visible = false,
                  .border = true});
  rows.push_back(Strip("Label5", "Desktop", 1, 282, 394, 13, colors::GradientActiveCaption));
  rows.push_back(Strip("Label6", "Desktop", 0, 280, 31, 16, colors::MoneyGreen, " Пуск"));
  rows.push_back(DesktopIcon("Image15", 15, "icon.computer", "Мой Компьютер", true));
  rows.push_back(DesktopIcon("Image16", 240, "icon.doom", "Игра DOOM3", false));
  rows.push_back(DesktopIcon("Image17", 200, "icon.antivirus",
                             "Антивирус Касперского проверит ваш компьютер на вирусы", false,
                             "Антивирус Касперского"));
  rows.push_back(DesktopIcon("Image18", 55, "icon.recycle", "Корзина", true));
  rows.push_back(DesktopIcon("Image19", 95, "icon.internet", "Выйти в Интернет", true));
}

void AddMyComputer(std::vector<TWidgetSpec>& rows) {
  rows.push_back({.name = "Panel3", .kind = WidgetKind::Panel, .parent = "Desktop", .left = 90,
                  .top = 10, .width = 256, .height = 261, .hint = kMyComputerHint,
                  .background = colors::White, .visible = false, .border = true});
  rows.push_back(Strip("Label7", "Panel3", 1, 1, 250, 13, colors::GradientActiveCaption,
                       "Мой Компьютер", kMyComputerHint));
  rows.push_back(NamedCloseBox("Label14", "Panel3", 237, 3, 10, "X", "Закрыть Мой Компьютер"));
  rows.push_back(Strip("Label8", "Panel3", 1, 14, 70, 229, colors::PaleBlue, "", kMyComputerHint));
  rows.push_back(Strip("Label9", "Panel3", 1, 243, 250, 13, colors::ButtonFace, "",
                       kMyComputerHint));

  TWidgetSpec heading = Strip("Label13", "Panel3", 10, 25, 50, 17, colors::PaleBlue, "Свойства");
  heading.font = {.family = "Monotype Corsiva", .pixelSize = 13};
  rows.push_back(heading);
  rows.push_back(Property("Svoystva", 5, 45, 61));
  rows.push_back(Property("Label29", 5, 75, 57, "Процессор"));
  rows.push_back(Property("Processor", 5, 90, 56));
  rows.push_back(Property("Label55", 10, 130, 39, "Память"));
  rows.push_back(Property("Memory", 5, 150, 56));
  rows.push_back(Property("Label57", 0, 190, 70, "Операционка"));
  rows.push_back(Property("Osys", 5, 210, 61));

  // Two rows of four hard-disk slots, one row of four CD-ROM slots.
  static constexpr const char* kHard[] = {"Hard1", "Hard2", "Hard3", "Hard4",
                                          "Hard5", "Hard6", "Hard7", "Hard8"};
  static constexpr const char* kCd[] = {"CD1", "CD2", "CD3", "CD4"};
  for (int i = 0; i < 8; ++i)
    rows.push_back(PartIcon(kHard[i], 80 + 35 * (i % 4), i < 4 ? 20 : 55, 32, "icon.harddisk",
                            "Жестий диск", true, "Жесткий диск"));
  rows.push_back(Separator("Label10", 90));
  for (int i = 0; i < 4; ++i)
    rows.push_back(PartIcon(kCd[i], 80 + 35 * i, 100, 32, "icon.cdrom", "CD - ROM", true,
                            "CD-ROM"));
  rows.push_back(Separator("Label11", 140));
  rows.push_back(PartIcon("Floppy1", 80, 150, 32, "icon.floppy", "Floppy", true, "Дисковод 3,5"));
  rows.push_back(Separator("Label12", 190));
  rows.push_back(PartIcon("Aux", 80, 205, 31, "icon.soundcard", "", false, "Звуковая карта"));
  rows.push_back(PartIcon("Muzic", 115, 205, 31, "icon.speakers", "", false, "Колонки"));
  rows.push_back(PartIcon("Modems", 170, 205, 31, "icon.modem", "", false, "Модем"));
}

void AddVirusScan(std::vector<TWidgetSpec>& rows) {
  rows.push_back({.name = "Panel1", .kind = WidgetKind::Panel, .parent = "Desktop", .left = 90,
                  .top = 80, .width = 216, .height = 116, .background = colors::ButtonFace,
                  .visible = false, .border = true,
                  .accessibleName = "Проверка компьютера на вирусы"});
  rows.push_back(Strip("Label15", "Panel1", 1, 1, 210, 16, colors::GradientActiveCaption,
                       " Проверка компьютера на вирусы"));
  rows.push_back(NamedCloseBox("Label16", "Panel1", 193, 2, 11, "Х",  // Cyrillic Ha
                               "Закрыть проверку на вирусы"));
  rows.push_back({.name = "Animate1", .kind = WidgetKind::Picture, .parent = "Panel1",
                  .left = 10, .top = 40, .width = 26, .height = 26, .picture = "scan.search"});

  TWidgetSpec removed = Text("Label17", "Panel1", 50, 30, 119, 46,
                             "На Вашем Компьютере\r\nОбнаружен вирус.\r\nВирус удален ... Ok");
  removed.color = colors::Red;
  removed.font.pixelSize = 10;  // keeps the message on its three lines in the box
  removed.visible = false;
  removed.wordWrap = true;
  removed.centred = true;
  rows.push_back(removed);

  TWidgetSpec clean = Text("Label54", "Panel1", 50, 30, 121, 56, "Вирусы не обнаружены ... Ok");
  clean.font.bold = true;
  clean.color = colors::Green;
  clean.visible = false;
  clean.wordWrap = true;
  clean.centred = true;
  rows.push_back(clean);

  rows.push_back({.name = "ProgressBar1", .kind = WidgetKind::ProgressBar, .parent = "Panel1",
                  .left = 10, .top = 90, .width = 176, .height = 11, .color = colors::Highlight,
                  .border = true, .accessibleName = "Ход проверки"});
}

void AddStartMenu(std::vector<TWidgetSpec>& rows) {
  rows.push_back({.name = "Panel6", .kind = WidgetKind::Panel, .parent = "Desktop", .left = -5,
                  .top = 180, .width = 101, .height = 101, .background = colors::LightGreen,
                  .visible = false, .accessibleName = "Меню Пуск"});
  // One line per installed programming tool.
  struct Tool {
    const char* name;
    const char* caption;
  };
  static constexpr Tool kTools[] = {{"Label56", "Assemler"}, {"Label58", "Basic"},
                                    {"Label59", "Pascal"},   {"Label60", "C"},
                                    {"Label61", "Borland C++"}, {"Label62", "Web Maker"}};
  int top = 5;
  for (const Tool& t : kTools) {
    TWidgetSpec line = Text(t.name, "Panel6", 10, top, 76, 16, t.caption);
    line.visible = false;
    rows.push_back(line);
    top += 15;
  }
}

}  // namespace

std::vector<TWidgetSpec> DesktopWidgets() {
  std::vector<TWidgetSpec> rows;
  AddDesktop(rows);
  AddMyComputer(rows);
  AddVirusScan(rows);
  for (const TWidgetSpec& w : BrowserWidgets()) rows.push_back(w);
  AddStartMenu(rows);
  return rows;
}
