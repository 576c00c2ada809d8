// The browser on the simulated desktop: its frame, the favourites, the text
// shown when no page is open, and the five pages (mail, jobs, entertainment,
// chat, the programmers' portal), which the favourites open at 100,15.
#include "model/table_desktop.h"

namespace {

using namespace desktop_rows;

constexpr TFontSpec kBold16{.pixelSize = 16, .bold = true};

// A page: a white panel over the right-hand part of the browser, shown by
// its favourite.
TWidgetSpec Page(const char* name, const char* caption = "") {
  return {.name = name, .kind = WidgetKind::Panel, .parent = "Panel4", .left = 100, .top = 15,
          .width = 241, .height = 246, .caption = caption, .background = colors::White,
          .visible = false};
}

TWidgetSpec Hidden(TWidgetSpec w) {
  w.visible = false;
  return w;
}

void AddFrame(std::vector<TWidgetSpec>& rows) {
  rows.push_back({.name = "Panel4", .kind = WidgetKind::Panel, .parent = "Desktop", .left = 280,
                  .top = 225, .width = 341, .height = 261, .background = colors::White,
                  .visible = false, .accessibleName = "Internet Explorer 5.0"});
  rows.push_back(Strip("Label18", "Panel4", 1, 1, 339, 15, colors::GradientActiveCaption,
                       " Internet Explorer 5.0"));
  TWidgetSpec close = CloseBox("Label20", "Panel4", 327, 3, 10, "X");
  close.accessibleName = "Закрыть Internet Explorer";
  rows.push_back(close);

  // The favourites column.
  rows.push_back(Strip("Label25", "Panel4", 0, 15, 101, 246, colors::InactiveCaptionText, "",
                       "Избранное"));
  TWidgetSpec heading = Strip("Label26", "Panel4", 5, 20, 92, 20, colors::Aqua, "Избранное");
  heading.font = kBold16;
  heading.color = colors::Olive;
  rows.push_back(heading);
  rows.push_back(Link("Label19", "Panel4", 5, 50, 75, "Потовый ящик", "Работа с почтовым ящиком"));
  rows.push_back(Link("Label21", "Panel4", 5, 70, 37, "Работа", "Ищу работу"));
  rows.push_back(Link("Label22", "Panel4", 5, 90, 67, "Развлечения",
                      "Порносайты, предложения, ..."));
  rows.push_back(Link("Label23", "Panel4", 5, 110, 19, "Чат", "Знакомства с различными людми"));
  rows.push_back(Link("Label24", "Panel4", 5, 130, 87, "Програмировние", "Сайт Програмистов"));
  rows.push_back({.name = "Image26", .kind = WidgetKind::Picture, .parent = "Panel4",
                  .left = 35, .top = 165, .width = 31, .height = 31, .picture = "browser.logo"});

  // What shows while no page is open.
  TWidgetSpec error =
      Text("Label30", "Panel4", 105, 20, 231, 41, "Невозможно отобразить страницу ");
  error.font = kBold16;
  error.wordWrap = true;
  rows.push_back(error);
  TWidgetSpec advice = Text(
      "Label47", "Panel4", 110, 70, 226, 191,
      "Эта страница сейчас недоступна. Возможно, это вызвано техническими проблемами на "
      "веб-узле, или требуется изменение параметров обозревателя. \r\n"
      "--------------------------------------------------------------------------------\r\n"
      "Попробуйте следующее:\r\n"
      "Нажмите кнопку  Обновить или повторите попытку позже.\r\n"
      "Проверьте правильность адреса страницы в строке адреса.\r\n"
      "Чтобы проверить настройку подключения, выберите в  ");
  advice.wordWrap = true;
  rows.push_back(advice);
}

void AddMail(std::vector<TWidgetSpec>& rows) {
  rows.push_back(Page("Mail", "Mail"));
  rows.push_back(Link("Label27", "Mail", 48, 15, 150, "Создать почтовый ящик 500$"));
  TWidgetSpec inbox = Hidden(Text("Label28", "Mail", 65, 15, 101, kLineHeight, "Входящие писма"));
  inbox.font.bold = true;
  inbox.color = colors::Fuchsia;
  rows.push_back(inbox);
  TWidgetSpec letter = Hidden(Strip("TextMail", "Mail", 10, 35, 221, 206, colors::Silver));
  letter.wordWrap = true;
  rows.push_back(letter);
}

void AddJobs(std::vector<TWidgetSpec>& rows) {
  rows.push_back(Page("Job"));
  rows.push_back(Address("JobTitle", "Job", 70, 5, 113, "www.rabota-tut.ru", false));
  // Top to bottom as the page lists them; the names keep their own order.
  struct Job {
    const char* name;
    int width;
    const char* caption;
  };
  static constexpr Job kJobs[] = {
      {"Label31", 192, "Работа рассыльщиком почты 1$ вчас"},
      {"Label32", 210, "Работа в малоизвестной фирме 5$ в час"},
      {"Label34", 209, "Работа Администратором сети 10$ в час"},
      {"Label35", 178, "Работа Web дизайнером 25$ в час"},
      {"Label36", 201, "Работа Програмистом в Буке 50$ в час"},
      {"Label37", 197, "Работа Програмистом в 1С 100$ в час"},
      {"Label33", 212, "Работа Програмистом в Sierra 150$ в час"},
      {"Label38", 151, "Работа в Microsoft 500$ в час"},
  };
  int top = 30;
  for (const Job& j : kJobs) {
    rows.push_back(Link(j.name, "Job", 10, top, j.width, j.caption));
    top += 25;
  }
}

void AddEntertainment(std::vector<TWidgetSpec>& rows) {
  rows.push_back(Page("Dosug"));
  rows.push_back(Address("DosugTitle", "Dosug", 65, 5, 137, "www.nochnoy-klub.ru", true));
  rows.push_back({.name = "Image27", .kind = WidgetKind::Picture, .parent = "Dosug", .left = 5,
                  .top = 25, .width = 231, .height = 31, .picture = "dosug.banner"});
  rows.push_back({.name = "Image28", .kind = WidgetKind::Picture, .parent = "Dosug", .left = 5,
                  .top = 65, .width = 111, .height = 176, .handCursor = true,
                  .picture = "dosug.photo"});
  TWidgetSpec pitch = Text("Label42", "Dosug", 120, 65, 111, 56,
                           "Самые красивые девушки. Только у нас. Поднимите себе настроение !");
  pitch.wordWrap = true;
  pitch.centred = true;
  rows.push_back(pitch);
  rows.push_back(Link("Label43", "Dosug", 120, 135, 113, "Заказать от 10 до 50$"));
  rows.push_back(Link("Label45", "Dosug", 120, 165, 119, "Заказать от 50 до 100$"));
  rows.push_back(Link("Label44", "Dosug", 120, 195, 88, "Заказать от 100$"));
}

void AddChat(std::vector<TWidgetSpec>& rows) {
  rows.push_back(Page("Panel5"));
  rows.push_back(Address("ChatTitle", "Panel5", 70, 5, 136, "www.chat-vstrecha.ru", true));
  TWidgetSpec chat = Strip("Label49", "Panel5", 5, 30, 231, 211, colors::Peach);
  chat.font = {.family = "Courier New", .pixelSize = 11};
  chat.wordWrap = true;
  rows.push_back(chat);
}

void AddPortal(std::vector<TWidgetSpec>& rows) {
  rows.push_back(Page("Progr"));
  rows.push_back(Address("ProgrTitle", "Progr", 55, 10, 103, "www.bxportal.ru", true));
  rows.push_back(Link("Label51", "Progr", 50, 35, 136, "Зарегистрироваться  500$"));
  rows.push_back({.name = "Image29", .kind = WidgetKind::Picture, .parent = "Progr", .left = 30,
                  .top = 30, .width = 171, .height = 126, .visible = false,
                  .picture = "portal.member"});
  TWidgetSpec member = Hidden(Strip(
      "Label52", "Progr", 15, 170, 214, 61, colors::InactiveCaptionText,
      "Вы зарегистрированны на Borland X Portal\r\nОбщааясь с профессиональными програмистами "
      "вы увеличиваете свой стаж гораздо быстрее чем раньше."));
  member.font.pixelSize = 10;  // the whole text fits the box: a line, then three
  member.wordWrap = true;
  member.centred = true;
  rows.push_back(member);
}

}  // namespace

std::vector<TWidgetSpec> BrowserWidgets() {
  std::vector<TWidgetSpec> rows;
  AddFrame(rows);
  AddMail(rows);
  AddJobs(rows);
  AddEntertainment(rows);
  AddChat(rows);
  AddPortal(rows);
  return rows;
}
