// The main window: borderless frame, displays, big buttons and the screen area
// (the simulated desktop inside it is in table_desktop.cpp).
#include <iterator>
#include <utility>

#include "model/window_tables.h"

// The rows keep the layout they are written in: each a control, its fields
// in the order of the table.
// clang-format off

namespace {

// Describes the main window as data: a constant table holds the frame's own widgets, and one
// function joins the desktop's rows to it and returns the finished form. Widgets refer to one
// another by name, as lblMoney does to Label46 and tabOrder does to the buttons, so a name changed
// in one place has to change in the others. The positions add up to the form's size: the side
// strips run from 16 to 16 + 429 = 445, where the bottom strip adds 2 to reach the form's height
// of 447.
constexpr TFontSpec kBold13{.pixelSize = 13, .bold = true};
// Shared by the title strip and the mood's caption, so a new size changes both. The title has 16
// pixels of height to fit in, the mood's caption only 13.
constexpr TFontSpec kBold11{.pixelSize = 11, .bold = true};
// The close mark's font. The minimise mark spells out the same size and weight in its own row,
// without the underline, so a change here does not reach it. Both marks take up only 6 by 6
// pixels, far less than the font size.
constexpr TFontSpec kMarkFont{.pixelSize = 99, .bold = true, .underline = true};

// The frame, top to bottom, then the big buttons down the right-hand side.
constexpr TWidgetSpec kFrame[] = {
    // The title strip with the logo and the close and minimise marks.
    {.name = "Label1", .kind = WidgetKind::Label, .width = 634, .height = 16,
     .caption = "     Кварнус v 2.34", .font = kBold11, .color = colors::White,
     .background = colors::HotLight},
    {.name = "Image25", .kind = WidgetKind::Picture, .width = 16, .height = 16,
     .picture = "logo", .decoration = true},
    {.name = "Label2", .kind = WidgetKind::Label, .top = 16, .width = 1, .height = 429,
     .background = colors::ActiveCaption, .decoration = true},
    {.name = "Label3", .kind = WidgetKind::Label, .top = 445, .width = 634, .height = 2,
     .background = colors::ActiveCaption, .decoration = true},
    {.name = "Label4", .kind = WidgetKind::Label, .left = 631, .top = 16, .width = 3,
     .height = 429, .background = colors::ActiveCaption, .decoration = true},
    {.name = "SpeedButton1", .kind = WidgetKind::Mark, .left = 620, .top = 5, .width = 6,
     .height = 6, .caption = "X", .hint = "Закрыть", .font = kMarkFont, .color = colors::Red,
     .handCursor = true},
    {.name = "SpeedButton2", .kind = WidgetKind::Mark, .left = 610, .top = 5, .width = 6,
     .height = 6, .caption = "X", .hint = "Свернуть", .font = {.pixelSize = 99, .bold = true},
     .color = colors::Lime, .handCursor = true},

    // The game's buttons along the top.
    {.name = "New", .kind = WidgetKind::Button, .left = 0, .top = 15, .width = 66,
     .height = 16, .caption = "Новая игра", .hint = "Начать новую игру", .handCursor = true},
    {.name = "Load", .kind = WidgetKind::Button, .left = 65, .top = 15, .width = 66,
     .height = 16, .caption = "Загрузить", .hint = "Загрузить игру", .handCursor = true},
    {.name = "Save", .kind = WidgetKind::Button, .left = 130, .top = 15, .width = 66,
     .height = 16, .caption = "Сохранить", .hint = "Сохранить игру", .handCursor = true},
    {.name = "Help", .kind = WidgetKind::Button, .left = 195, .top = 15, .width = 66,
     .height = 16, .caption = "Справка", .hint = "О программе", .handCursor = true},

    // The screen area; the desktop appears in it once the computer is complete.
    {.name = "Panel2", .kind = WidgetKind::Panel, .left = 10, .top = 40, .width = 411,
     .height = 311, .hint = "Вам необходимо приобрести компьютер чтобы включить этот экран",
     .background = colors::Peach, .border = true, .accessibleName = "Экран"},

    // Money and experience under the screen.
    {.name = "Label46", .kind = WidgetKind::Label, .left = 10, .top = 355, .width = 94,
     .height = 16, .caption = "Ваши деньги", .font = kBold13},
    {.name = "lblMoney", .kind = WidgetKind::Label, .left = 110, .top = 355, .width = 201,
     .height = 16, .hint = "У вас в наличии денег (не считая, что в банке)", .font = kBold13,
     .color = colors::Red, .labelledBy = "Label46", .figure = true, .announced = true},
    {.name = "Label53", .kind = WidgetKind::Label, .left = 325, .top = 355, .width = 39,
     .height = 16, .caption = "Опыт", .font = kBold13},
    {.name = "lblStaj", .kind = WidgetKind::Label, .left = 370, .top = 355, .width = 86,
     .height = 16, .hint = "Ваш приобретенный опыт", .font = kBold13, .color = colors::Red,
     .labelledBy = "Label53", .figure = true},

    // The mood: its caption, four faces in one place (one shows at a time)
    // and the gauge.
    {.name = "Label40", .kind = WidgetKind::Label, .left = 150, .top = 380, .width = 72,
     .height = 13, .caption = "Настроение", .font = kBold11, .color = colors::ActiveCaption},
    {.name = "Image21", .kind = WidgetKind::Picture, .left = 250, .top = 375, .width = 21,
     .height = 21, .picture = "face.laughing", .accessibleName = "Смеющееся лицо"},
    {.name = "Image22", .kind = WidgetKind::Picture, .left = 250, .top = 375, .width = 21,
     .height = 21, .visible = false, .picture = "face.tearful",
     .accessibleName = "Лицо в слезах"},
    {.name = "Image23", .kind = WidgetKind::Picture, .left = 250, .top = 375, .width = 21,
     .height = 21, .visible = false, .picture = "face.bewildered",
     .accessibleName = "Растерянное лицо"},
    {.name = "Image24", .kind = WidgetKind::Picture, .left = 250, .top = 375, .width = 21,
     .height = 21, .hint = "Ваше текущее настроение", .visible = false,
     .picture = "face.shocked", .accessibleName = "Лицо в ужасе"},
    {.name = "Nastroenie", .kind = WidgetKind::Gauge, .left = 10, .top = 400, .width = 411,
     .height = 21, .hint = "Ваше настроение", .color = colors::Teal, .border = true,
     .labelledBy = "Label40", .figure = true, .announcedJump = 2},

    {.name = "StatusBar1", .kind = WidgetKind::StatusBar, .top = 425, .width = 631,
     .height = 20, .hint = "Строка состояния"},

    // The big buttons: the shops, going out, the bank.
    {.name = "BitBtn1", .kind = WidgetKind::PictureButton, .left = 470, .top = 30,
     .width = 146, .height = 56, .caption = " Магазин Железа   ",
     .hint = "В магазине железа вы можете купить мониторы, жесткие диски, процессоры, ...",
     .handCursor = true, .picture = "glyph.hardware"},
    {.name = "BitBtn2", .kind = WidgetKind::PictureButton, .left = 470, .top = 90,
     .width = 146, .height = 56, .caption = " Магазин Софта   ",
     .hint = "В магазине софта вы можете купить диски", .handCursor = true,
     .picture = "glyph.software"},
    {.name = "BitBtn3", .kind = WidgetKind::PictureButton, .left = 470, .top = 190,
     .width = 146, .height = 56, .caption = "Дискотека 200$   ",
     .hint = "Сходите на дискотеку и поднимите себе настроение", .handCursor = true,
     .picture = "glyph.disco"},
    {.name = "BitBtn4", .kind = WidgetKind::PictureButton, .left = 470, .top = 250,
     .width = 146, .height = 56, .caption = " Развлечся           ",
     .hint = "Развлекитесь с классной девченкой", .handCursor = true,
     .picture = "glyph.disco"},
    {.name = "BitBtn5", .kind = WidgetKind::PictureButton, .left = 470, .top = 355,
     .width = 146, .height = 56, .caption = "Банк                     ",
     .hint = "В банке в можете снять свою зарплату, положить дениги на счет, ...",
     .handCursor = true, .picture = "glyph.bank"},
};

}  // namespace

// The form is made on the first call, and later callers get the same object. The reference stays
// good until the program's statics are destroyed, so a caller may keep it but cannot change the
// form through it.
const TFormSpec& MainFormSpec() {
  // A lambda called on the spot lets the static be const although its rows are put together in
  // steps. The language runs it once even if two threads arrive together; if it threw, the next
  // call would try again.
  static const TFormSpec spec = [] {
    // The desktop's rows are children of Panel2, so they follow the frame.
    std::vector<TWidgetSpec> rows(std::begin(kFrame), std::end(kFrame));
    // Held in a variable so that begin() and end() below belong to one vector. A separate call for
    // each could give iterators of two different vectors, which insert() does not accept.
    const std::vector<TWidgetSpec> desktop = DesktopWidgets();
    // Appending keeps the frame's 28 rows at indexes 0 to 27, with Panel2 at 11, so the first
    // desktop row lands at 28. The rows are copied from a separate vector, so its iterators stay
    // valid while this one grows.
    rows.insert(rows.end(), desktop.begin(), desktop.end());
    // Designated initialisers must follow the order in which TFormSpec declares its members, so a
    // new one cannot go just anywhere. The rows are moved because this is their last use, which
    // spares a second copy of the whole list. tabOrder names all eleven buttons and marks of the
    // frame, minimise before close, and none of the desktop's widgets.
    return TFormSpec{.name = "frmMain",
                     .caption = "Игра Кварнус v 2.34",
                     .width = 634,
                     .height = 447,
                     .borderless = true,
                     .background = colors::Silver,
                     .widgets = std::move(rows),
                     // The game's buttons first, the frame's marks last: the
                     // first Tab must not land on the close mark.
                     .tabOrder = {"New", "Load", "Save", "Help", "BitBtn1", "BitBtn2", "BitBtn3",
                                  "BitBtn4", "BitBtn5", "SpeedButton2", "SpeedButton1"}};
  }();
  return spec;
}
// clang-format on
