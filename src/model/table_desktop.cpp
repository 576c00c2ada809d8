// The simulated desktop inside the main window's screen area: its icons, the
// taskbar, the My Computer window, the virus scan window and the Start menu.
// The browser is in table_browser.cpp. The game shows and moves the windows;
// these rows give their look and their places at start.
#include "model/table_desktop.h"

#include <initializer_list>

// The rows keep the layout they are written in: each a control, its fields
// in the order of the table.
// clang-format off

namespace {

using namespace desktop_look;

// Shared by the My Computer panel, its title strip, side column, bottom strip and the three aqua
// dividers, so that the window's background gives one and the same hint wherever the pointer rests
// on it. It is constexpr so that the constexpr rows can take it.
constexpr const char* kMyComputerHint = "Окно Моего Компьютера";

// The desktop with the taskbar and its icons, which the player clicks.
constexpr TWidgetSpec kDesktop[] = {
    {.name = "Desktop", .kind = WidgetKind::Panel, .parent = "Panel2", .left = 5, .top = 5,
     .width = 400, .height = 300, .hint = "Экран моего монитора",
     .background = colors::GradientInactiveCaption, .visible = false, .border = true},
    {.name = "Label5", .kind = WidgetKind::Label, .parent = "Desktop", .left = 1, .top = 282,
     .width = 394, .height = 13, .background = colors::GradientActiveCaption, .decoration = true},
    {.name = "Label6", .kind = WidgetKind::Label, .parent = "Desktop", .left = 0, .top = 280,
     .width = 31, .height = 16, .caption = " Пуск", .background = colors::MoneyGreen},
    {.name = "Image15", .kind = WidgetKind::Picture, .parent = "Desktop", .left = 5, .top = 15,
     .width = 32, .height = 32, .hint = "Мой Компьютер", .handCursor = true,
     .picture = "icon.computer"},
    {.name = "Image16", .kind = WidgetKind::Picture, .parent = "Desktop", .left = 5, .top = 240,
     .width = 32, .height = 32, .hint = "Игра DOOM3", .visible = false, .handCursor = true,
     .picture = "icon.doom"},
    {.name = "Image17", .kind = WidgetKind::Picture, .parent = "Desktop", .left = 5, .top = 200,
     .width = 32, .height = 32,
     .hint = "Антивирус Касперского проверит ваш компьютер на вирусы", .visible = false,
     .handCursor = true, .picture = "icon.antivirus",
     .accessibleName = "Антивирус Касперского"},
    {.name = "Image18", .kind = WidgetKind::Picture, .parent = "Desktop", .left = 5, .top = 55,
     .width = 32, .height = 32, .hint = "Корзина", .handCursor = true,
     .picture = "icon.recycle"},
    {.name = "Image19", .kind = WidgetKind::Picture, .parent = "Desktop", .left = 5, .top = 95,
     .width = 32, .height = 32, .hint = "Выйти в Интернет", .handCursor = true,
     .picture = "icon.internet"},
};

// My Computer: the title strip with its close box, the properties column on
// the left and the slots of the installed parts on the right.
constexpr TWidgetSpec kMyComputer[] = {
    {.name = "Panel3", .kind = WidgetKind::Panel, .parent = "Desktop", .left = 90, .top = 10,
     .width = 256, .height = 261, .hint = kMyComputerHint, .background = colors::White,
     .visible = false, .border = true},
    {.name = "Label7", .kind = WidgetKind::Label, .parent = "Panel3", .left = 1, .top = 1,
     .width = 250, .height = 13, .caption = "Мой Компьютер", .hint = kMyComputerHint,
     .background = colors::GradientActiveCaption},
    {.name = "Label14", .kind = WidgetKind::Label, .parent = "Panel3", .left = 237, .top = 3,
     .width = 10, .height = 10, .caption = "X", .background = colors::Red,
     .handCursor = true, .centred = true, .accessibleName = "Закрыть Мой Компьютер"},
    {.name = "Label8", .kind = WidgetKind::Label, .parent = "Panel3", .left = 1, .top = 14,
     .width = 70, .height = 229, .hint = kMyComputerHint, .background = colors::PaleBlue},
    {.name = "Label9", .kind = WidgetKind::Label, .parent = "Panel3", .left = 1, .top = 243,
     .width = 250, .height = 13, .hint = kMyComputerHint, .background = colors::ButtonFace},

    // The properties column, on its pale blue; the game writes the values.
    {.name = "Label13", .kind = WidgetKind::Label, .parent = "Panel3", .left = 10, .top = 25,
     .width = 50, .height = 17, .caption = "Свойства",
     .font = {.family = "Monotype Corsiva", .pixelSize = 13}, .background = colors::PaleBlue},
    {.name = "Svoystva", .kind = WidgetKind::Label, .parent = "Panel3", .left = 5, .top = 45,
     .width = 61, .height = kLineHeight, .background = colors::PaleBlue, .labelledBy = "Label13"},
    {.name = "Label29", .kind = WidgetKind::Label, .parent = "Panel3", .left = 5, .top = 75,
     .width = 57, .height = kLineHeight, .caption = "Процессор", .background = colors::PaleBlue},
    {.name = "Processor", .kind = WidgetKind::Label, .parent = "Panel3", .left = 5, .top = 90,
     .width = 56, .height = kLineHeight, .background = colors::PaleBlue, .labelledBy = "Label29"},
    {.name = "Label55", .kind = WidgetKind::Label, .parent = "Panel3", .left = 10, .top = 130,
     .width = 39, .height = kLineHeight, .caption = "Память", .background = colors::PaleBlue},
    {.name = "Memory", .kind = WidgetKind::Label, .parent = "Panel3", .left = 5, .top = 150,
     .width = 56, .height = kLineHeight, .background = colors::PaleBlue, .labelledBy = "Label55"},
    {.name = "Label57", .kind = WidgetKind::Label, .parent = "Panel3", .left = 0, .top = 190,
     .width = 70, .height = kLineHeight, .caption = "Операционка",
     .background = colors::PaleBlue},
    {.name = "Osys", .kind = WidgetKind::Label, .parent = "Panel3", .left = 5, .top = 210,
     .width = 61, .height = kLineHeight, .background = colors::PaleBlue, .labelledBy = "Label57"},

    // Two rows of four hard-disk slots; each part shows once it is installed.
    {.name = "Hard1", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 80, .top = 20,
     .width = 32, .height = 32, .hint = "Жестий диск", .visible = false, .helpCursor = true,
     .picture = "icon.harddisk", .accessibleName = "Жесткий диск"},
    {.name = "Hard2", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 115, .top = 20,
     .width = 32, .height = 32, .hint = "Жестий диск", .visible = false, .helpCursor = true,
     .picture = "icon.harddisk", .accessibleName = "Жесткий диск"},
    {.name = "Hard3", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 150, .top = 20,
     .width = 32, .height = 32, .hint = "Жестий диск", .visible = false, .helpCursor = true,
     .picture = "icon.harddisk", .accessibleName = "Жесткий диск"},
    {.name = "Hard4", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 185, .top = 20,
     .width = 32, .height = 32, .hint = "Жестий диск", .visible = false, .helpCursor = true,
     .picture = "icon.harddisk", .accessibleName = "Жесткий диск"},
    {.name = "Hard5", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 80, .top = 55,
     .width = 32, .height = 32, .hint = "Жестий диск", .visible = false, .helpCursor = true,
     .picture = "icon.harddisk", .accessibleName = "Жесткий диск"},
    {.name = "Hard6", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 115, .top = 55,
     .width = 32, .height = 32, .hint = "Жестий диск", .visible = false, .helpCursor = true,
     .picture = "icon.harddisk", .accessibleName = "Жесткий диск"},
    {.name = "Hard7", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 150, .top = 55,
     .width = 32, .height = 32, .hint = "Жестий диск", .visible = false, .helpCursor = true,
     .picture = "icon.harddisk", .accessibleName = "Жесткий диск"},
    {.name = "Hard8", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 185, .top = 55,
     .width = 32, .height = 32, .hint = "Жестий диск", .visible = false, .helpCursor = true,
     .picture = "icon.harddisk", .accessibleName = "Жесткий диск"},
    {.name = "Label10", .kind = WidgetKind::Label, .parent = "Panel3", .left = 75, .top = 90,
     .width = 171, .height = 6, .hint = kMyComputerHint, .background = colors::Aqua},

    // A row of four CD-ROM slots.
    {.name = "CD1", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 80, .top = 100,
     .width = 32, .height = 32, .hint = "CD - ROM", .visible = false, .helpCursor = true,
     .picture = "icon.cdrom", .accessibleName = "CD-ROM"},
    {.name = "CD2", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 115, .top = 100,
     .width = 32, .height = 32, .hint = "CD - ROM", .visible = false, .helpCursor = true,
     .picture = "icon.cdrom", .accessibleName = "CD-ROM"},
    {.name = "CD3", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 150, .top = 100,
     .width = 32, .height = 32, .hint = "CD - ROM", .visible = false, .helpCursor = true,
     .picture = "icon.cdrom", .accessibleName = "CD-ROM"},
    {.name = "CD4", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 185, .top = 100,
     .width = 32, .height = 32, .hint = "CD - ROM", .visible = false, .helpCursor = true,
     .picture = "icon.cdrom", .accessibleName = "CD-ROM"},
    {.name = "Label11", .kind = WidgetKind::Label, .parent = "Panel3", .left = 75, .top = 140,
     .width = 171, .height = 6, .hint = kMyComputerHint, .background = colors::Aqua},

    // The floppy drive.
    {.name = "Floppy1", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 80, .top = 150,
     .width = 32, .height = 32, .hint = "Floppy", .visible = false, .helpCursor = true,
     .picture = "icon.floppy", .accessibleName = "Дисковод 3,5"},
    {.name = "Label12", .kind = WidgetKind::Label, .parent = "Panel3", .left = 75, .top = 190,
     .width = 171, .height = 6, .hint = kMyComputerHint, .background = colors::Aqua},

    // Sound card, speakers and modem.
    {.name = "Aux", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 80, .top = 205,
     .width = 31, .height = 31, .visible = false, .picture = "icon.soundcard",
     .accessibleName = "Звуковая карта"},
    {.name = "Muzic", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 115, .top = 205,
     .width = 31, .height = 31, .visible = false, .picture = "icon.speakers",
     .accessibleName = "Колонки"},
    {.name = "Modems", .kind = WidgetKind::Picture, .parent = "Panel3", .left = 170, .top = 205,
     .width = 31, .height = 31, .visible = false, .picture = "icon.modem",
     .accessibleName = "Модем"},
};

// The virus scan: its title strip, the searching animation, one of the two
// results in the same place, and the progress of the scan.
constexpr TWidgetSpec kVirusScan[] = {
    {.name = "Panel1", .kind = WidgetKind::Panel, .parent = "Desktop", .left = 90, .top = 80,
     .width = 216, .height = 116, .background = colors::ButtonFace, .visible = false,
     .border = true, .accessibleName = "Проверка компьютера на вирусы"},
    {.name = "Label15", .kind = WidgetKind::Label, .parent = "Panel1", .left = 1, .top = 1,
     .width = 210, .height = 16, .caption = " Проверка компьютера на вирусы",
     .background = colors::GradientActiveCaption},
    {.name = "Label16", .kind = WidgetKind::Label, .parent = "Panel1", .left = 193, .top = 2,
     .width = 11, .height = 11, .caption = "Х",  // Cyrillic Ha
     .background = colors::Red, .handCursor = true, .centred = true,
     .accessibleName = "Закрыть проверку на вирусы"},
    {.name = "Animate1", .kind = WidgetKind::Picture, .parent = "Panel1", .left = 10,
     .top = 40, .width = 26, .height = 26, .picture = "scan.search", .decoration = true},
    // 10 px keeps the message on its three lines in the box.
    {.name = "Label17", .kind = WidgetKind::Label, .parent = "Panel1", .left = 50, .top = 30,
     .width = 119, .height = 46,
     .caption = "На Вашем Компьютере\r\nОбнаружен вирус.\r\nВирус удален ... Ok",
     .font = {.pixelSize = 10}, .color = colors::Red, .visible = false, .wordWrap = true,
     .centred = true, .announcedWhenShown = true},
    {.name = "Label54", .kind = WidgetKind::Label, .parent = "Panel1", .left = 50, .top = 30,
     .width = 121, .height = 56, .caption = "Вирусы не обнаружены ... Ok",
     .font = {.bold = true}, .color = colors::Green, .visible = false, .wordWrap = true,
     .centred = true, .announcedWhenShown = true},
    {.name = "ProgressBar1", .kind = WidgetKind::ProgressBar, .parent = "Panel1", .left = 10,
     .top = 90, .width = 176, .height = 11, .color = colors::Highlight, .border = true,
     .accessibleName = "Ход проверки"},
};

// The Start menu: one line per installed programming tool, top to bottom.
constexpr TWidgetSpec kStartMenu[] = {
    {.name = "Panel6", .kind = WidgetKind::Panel, .parent = "Desktop", .left = -5, .top = 180,
     .width = 101, .height = 101, .background = colors::LightGreen, .visible = false,
     .accessibleName = "Меню Пуск"},
    {.name = "Label56", .kind = WidgetKind::Label, .parent = "Panel6", .left = 10, .top = 5,
     .width = 76, .height = 16, .caption = "Assemler", .visible = false},
    {.name = "Label58", .kind = WidgetKind::Label, .parent = "Panel6", .left = 10, .top = 20,
     .width = 76, .height = 16, .caption = "Basic", .visible = false},
    {.name = "Label59", .kind = WidgetKind::Label, .parent = "Panel6", .left = 10, .top = 35,
     .width = 76, .height = 16, .caption = "Pascal", .visible = false},
    {.name = "Label60", .kind = WidgetKind::Label, .parent = "Panel6", .left = 10, .top = 50,
     .width = 76, .height = 16, .caption = "C", .visible = false},
    {.name = "Label61", .kind = WidgetKind::Label, .parent = "Panel6", .left = 10, .top = 65,
     .width = 76, .height = 16, .caption = "Borland C++", .visible = false},
    {.name = "Label62", .kind = WidgetKind::Label, .parent = "Panel6", .left = 10, .top = 80,
     .width = 76, .height = 16, .caption = "Web Maker", .visible = false},
};

}  // namespace

// Joins the five tables into one list, built anew on each call and owned by the caller. Parent
// names are looked for across the joined list, so a name must stay unique over all five tables;
// only "Panel2", the parent of "Desktop", comes from outside them. Places count from the parent.
// In My Computer the part slots stand 35 px apart (80, 115, 150, 185), which leaves 3 px between
// 32 px icons, and the second disk row ends at 55 + 32 = 87, just above the divider at 90. Keep to
// that grid when adding a slot.
std::vector<TWidgetSpec> DesktopWidgets() {
  // Back to front: the Start menu opens over every window, the browser too.
  std::vector<TWidgetSpec> rows;
  // The element type is spelled out because the parts are arrays of different lengths and one
  // span, from which no common type could be deduced. The order matters twice. kDesktop comes
  // first, so the parent row precedes its children. kStartMenu comes last, so the menu lies on
  // top: it spans -5 to 96 across and 180 to 281 down, while My Computer starts at 90 and reaches
  // down to 271, so the two overlap in a strip 6 px wide even at their starting places. A new
  // window's table belongs between these two.
  for (std::span<const TWidgetSpec> part :
       std::initializer_list<std::span<const TWidgetSpec>>{
           kDesktop, kMyComputer, kVirusScan, BrowserWidgets(), kStartMenu})
    rows.insert(rows.end(), part.begin(), part.end());
  // The rows are copies, so the caller may change or reorder them without touching the constant
  // tables, and the next call starts again from the original values.
  return rows;
}
// clang-format on
