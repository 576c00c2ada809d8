// The browser on the simulated desktop: its frame, the favourites, the text
// shown when no page is open, and the five pages (mail, jobs, entertainment,
// chat, the programmers' portal), which stand one over another at 100,15 and
// show one at a time, as the favourites open them.
#include "model/table_desktop.h"

// The rows keep the layout they are written in: each a control, its fields
// in the order of the table.
// clang-format off

namespace {

using namespace desktop_look;

// Has to be a constant expression, because the constexpr table below copies it into its rows. The
// favourites heading and the heading of the no-page text use it.
constexpr TFontSpec kBold16{.pixelSize = 16, .bold = true};

// Panel4 hangs from "Desktop", a row of another table, so these rows make sense only when joined
// to it. Each page is 241 by 246 at 100,15, which reaches the frame's edges exactly (100 + 241 =
// 341, 15 + 246 = 261) and covers Label30 and Label47 once shown. The pages start hidden, so that
// text is what an opened browser shows first. A later row lies over an earlier one: Label20 must
// follow the title strip, and the links must follow Label25. Some rows share a place and swap by
// visibility, such as Label27 and Label28; showing one means hiding the other.
constexpr TWidgetSpec kBrowser[] = {
    // The frame: the title strip with its close box.
    {.name = "Panel4", .kind = WidgetKind::Panel, .parent = "Desktop", .left = 280, .top = 225,
     .width = 341, .height = 261, .background = colors::White, .visible = false,
     .accessibleName = "Internet Explorer 5.0"},
    {.name = "Label18", .kind = WidgetKind::Label, .parent = "Panel4", .left = 1, .top = 1,
     .width = 339, .height = 15, .caption = " Internet Explorer 5.0",
     .background = colors::GradientActiveCaption},
    {.name = "Label20", .kind = WidgetKind::Label, .parent = "Panel4", .left = 327, .top = 3,
     .width = 10, .height = 10, .caption = "X", .background = colors::Red,
     .handCursor = true, .centred = true, .accessibleName = "Закрыть Internet Explorer"},

    // The favourites column.
    {.name = "Label25", .kind = WidgetKind::Label, .parent = "Panel4", .left = 0, .top = 15,
     .width = 101, .height = 246, .hint = "Избранное",
     .background = colors::InactiveCaptionText},
    {.name = "Label26", .kind = WidgetKind::Label, .parent = "Panel4", .left = 5, .top = 20,
     .width = 92, .height = 20, .caption = "Избранное", .font = kBold16,
     .color = colors::Olive, .background = colors::Aqua},
    {.name = "Label19", .kind = WidgetKind::Label, .parent = "Panel4", .left = 5, .top = 50,
     .width = 75, .height = kLineHeight, .caption = "Потовый ящик",
     .hint = "Работа с почтовым ящиком", .font = kLinkFont, .color = kLinkColor,
     .handCursor = true},
    {.name = "Label21", .kind = WidgetKind::Label, .parent = "Panel4", .left = 5, .top = 70,
     .width = 37, .height = kLineHeight, .caption = "Работа", .hint = "Ищу работу",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label22", .kind = WidgetKind::Label, .parent = "Panel4", .left = 5, .top = 90,
     .width = 67, .height = kLineHeight, .caption = "Развлечения",
     .hint = "Порносайты, предложения, ...", .font = kLinkFont, .color = kLinkColor,
     .handCursor = true},
    {.name = "Label23", .kind = WidgetKind::Label, .parent = "Panel4", .left = 5, .top = 110,
     .width = 19, .height = kLineHeight, .caption = "Чат",
     .hint = "Знакомства с различными людми", .font = kLinkFont, .color = kLinkColor,
     .handCursor = true},
    {.name = "Label24", .kind = WidgetKind::Label, .parent = "Panel4", .left = 5, .top = 130,
     .width = 87, .height = kLineHeight, .caption = "Програмировние",
     .hint = "Сайт Програмистов", .font = kLinkFont, .color = kLinkColor,
     .handCursor = true},
    {.name = "Image26", .kind = WidgetKind::Picture, .parent = "Panel4", .left = 35,
     .top = 165, .width = 31, .height = 31, .picture = "browser.logo", .decoration = true},

    // What shows while no page is open.
    {.name = "Label30", .kind = WidgetKind::Label, .parent = "Panel4", .left = 105, .top = 20,
     .width = 231, .height = 41, .caption = "Невозможно отобразить страницу ",
     .font = kBold16, .wordWrap = true},
    {.name = "Label47", .kind = WidgetKind::Label, .parent = "Panel4", .left = 110, .top = 70,
     .width = 226, .height = 191,
     .caption =
         "Эта страница сейчас недоступна. Возможно, это вызвано техническими проблемами на "
         "веб-узле, или требуется изменение параметров обозревателя. \r\n"
         "--------------------------------------------------------------------------------\r\n"
         "Попробуйте следующее:\r\n"
         "Нажмите кнопку  Обновить или повторите попытку позже.\r\n"
         "Проверьте правильность адреса страницы в строке адреса.\r\n"
         "Чтобы проверить настройку подключения, выберите в  ",
     .wordWrap = true},

    // Mail: the offer of a mailbox, or once it is bought the inbox with the
    // letter in it.
    {.name = "Mail", .kind = WidgetKind::Panel, .parent = "Panel4", .left = 100, .top = 15,
     .width = 241, .height = 246, .caption = "Mail", .background = colors::White,
     .visible = false},
    {.name = "Label27", .kind = WidgetKind::Label, .parent = "Mail", .left = 48, .top = 15,
     .width = 150, .height = kLineHeight, .caption = "Создать почтовый ящик 500$",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label28", .kind = WidgetKind::Label, .parent = "Mail", .left = 65, .top = 15,
     .width = 101, .height = kLineHeight, .caption = "Входящие писма", .font = {.bold = true},
     .color = colors::Fuchsia, .visible = false},
    {.name = "TextMail", .kind = WidgetKind::Label, .parent = "Mail", .left = 10, .top = 35,
     .width = 221, .height = 206, .background = colors::Silver, .visible = false,
     .wordWrap = true},

    // Jobs, top to bottom as the page lists them; the names keep their own
    // order.
    {.name = "Job", .kind = WidgetKind::Panel, .parent = "Panel4", .left = 100, .top = 15,
     .width = 241, .height = 246, .background = colors::White, .visible = false},
    {.name = "JobTitle", .kind = WidgetKind::Label, .parent = "Job", .left = 70, .top = 5,
     .width = 113, .height = kAddressHeight, .caption = "www.rabota-tut.ru",
     .font = kAddressFont},
    {.name = "Label31", .kind = WidgetKind::Label, .parent = "Job", .left = 10, .top = 30,
     .width = 192, .height = kLineHeight, .caption = "Работа рассыльщиком почты 1$ вчас",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label32", .kind = WidgetKind::Label, .parent = "Job", .left = 10, .top = 55,
     .width = 210, .height = kLineHeight, .caption = "Работа в малоизвестной фирме 5$ в час",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label34", .kind = WidgetKind::Label, .parent = "Job", .left = 10, .top = 80,
     .width = 209, .height = kLineHeight, .caption = "Работа Администратором сети 10$ в час",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label35", .kind = WidgetKind::Label, .parent = "Job", .left = 10, .top = 105,
     .width = 178, .height = kLineHeight, .caption = "Работа Web дизайнером 25$ в час",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label36", .kind = WidgetKind::Label, .parent = "Job", .left = 10, .top = 130,
     .width = 201, .height = kLineHeight, .caption = "Работа Програмистом в Буке 50$ в час",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label37", .kind = WidgetKind::Label, .parent = "Job", .left = 10, .top = 155,
     .width = 197, .height = kLineHeight, .caption = "Работа Програмистом в 1С 100$ в час",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label33", .kind = WidgetKind::Label, .parent = "Job", .left = 10, .top = 180,
     .width = 212, .height = kLineHeight, .caption = "Работа Програмистом в Sierra 150$ в час",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label38", .kind = WidgetKind::Label, .parent = "Job", .left = 10, .top = 205,
     .width = 151, .height = kLineHeight, .caption = "Работа в Microsoft 500$ в час",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},

    // Entertainment: the banner, the photo and the three orders.
    {.name = "Dosug", .kind = WidgetKind::Panel, .parent = "Panel4", .left = 100, .top = 15,
     .width = 241, .height = 246, .background = colors::White, .visible = false},
    {.name = "DosugTitle", .kind = WidgetKind::Label, .parent = "Dosug", .left = 65, .top = 5,
     .width = 137, .height = kAddressHeight, .caption = "www.nochnoy-klub.ru",
     .font = kLinkedAddressFont},
    {.name = "Image27", .kind = WidgetKind::Picture, .parent = "Dosug", .left = 5, .top = 25,
     .width = 231, .height = 31, .picture = "dosug.banner", .decoration = true},
    {.name = "Image28", .kind = WidgetKind::Picture, .parent = "Dosug", .left = 5, .top = 65,
     .width = 111, .height = 176, .handCursor = true, .picture = "dosug.photo", .accessibleName = "Фотография"},
    {.name = "Label42", .kind = WidgetKind::Label, .parent = "Dosug", .left = 120, .top = 65,
     .width = 111, .height = 56,
     .caption = "Самые красивые девушки. Только у нас. Поднимите себе настроение !",
     .wordWrap = true, .centred = true},
    {.name = "Label43", .kind = WidgetKind::Label, .parent = "Dosug", .left = 120, .top = 135,
     .width = 113, .height = kLineHeight, .caption = "Заказать от 10 до 50$",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label45", .kind = WidgetKind::Label, .parent = "Dosug", .left = 120, .top = 165,
     .width = 119, .height = kLineHeight, .caption = "Заказать от 50 до 100$",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Label44", .kind = WidgetKind::Label, .parent = "Dosug", .left = 120, .top = 195,
     .width = 88, .height = kLineHeight, .caption = "Заказать от 100$", .font = kLinkFont,
     .color = kLinkColor, .handCursor = true},

    // Chat: what the others write, in a fixed-width face; read whole as the
    // page opens and by Tab, each new line as it comes.
    {.name = "Panel5", .kind = WidgetKind::Panel, .parent = "Panel4", .left = 100, .top = 15,
     .width = 241, .height = 246, .background = colors::White, .visible = false},
    {.name = "ChatTitle", .kind = WidgetKind::Label, .parent = "Panel5", .left = 70, .top = 5,
     .width = 136, .height = kAddressHeight, .caption = "www.chat-vstrecha.ru",
     .font = kLinkedAddressFont},
    {.name = "Label49", .kind = WidgetKind::Label, .parent = "Panel5", .left = 5, .top = 30,
     .width = 231, .height = 211, .font = {.family = "Courier New", .pixelSize = 11},
     .background = colors::Peach, .wordWrap = true, .labelledBy = "ChatTitle",
     .announcedWhenShown = true,
     .announcedAdded = true, .readByTab = true},

    // The programmers' portal: the offer to register, or once registered the
    // members' picture in its place and their text under it.
    {.name = "Progr", .kind = WidgetKind::Panel, .parent = "Panel4", .left = 100, .top = 15,
     .width = 241, .height = 246, .background = colors::White, .visible = false},
    {.name = "ProgrTitle", .kind = WidgetKind::Label, .parent = "Progr", .left = 55, .top = 10,
     .width = 103, .height = kAddressHeight, .caption = "www.bxportal.ru",
     .font = kLinkedAddressFont},
    {.name = "Label51", .kind = WidgetKind::Label, .parent = "Progr", .left = 50, .top = 35,
     .width = 136, .height = kLineHeight, .caption = "Зарегистрироваться  500$",
     .font = kLinkFont, .color = kLinkColor, .handCursor = true},
    {.name = "Image29", .kind = WidgetKind::Picture, .parent = "Progr", .left = 30, .top = 30,
     .width = 171, .height = 126, .visible = false, .picture = "portal.member", .decoration = true},
    // 10 px: the whole text fits the box, a line, then three.
    {.name = "Label52", .kind = WidgetKind::Label, .parent = "Progr", .left = 15, .top = 170,
     .width = 214, .height = 61,
     .caption = "Вы зарегистрированны на Borland X Portal\r\nОбщааясь с профессиональными "
                "програмистами вы увеличиваете свой стаж гораздо быстрее чем раньше.",
     .font = {.pixelSize = 10}, .background = colors::InactiveCaptionText, .visible = false,
     .wordWrap = true, .centred = true},
};

}  // namespace

// Gives a view of the constant array, not a copy; the length comes from the array's type, so a row
// can be added to the table without updating a count. The array has static storage, so the span
// stays valid for the whole run. DesktopWidgets() appends these rows after its own "Desktop" row,
// which Panel4 names as its parent.
std::span<const TWidgetSpec> BrowserWidgets() { return kBrowser; }
// clang-format on
