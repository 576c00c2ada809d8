// The main window: borderless frame, displays, big buttons and the screen area.
#include "model/window_tables.h"

namespace {

constexpr TFontSpec kBold13{.pixelSize = 13, .bold = true};
constexpr TFontSpec kBold11{.pixelSize = 11, .bold = true};
constexpr TFontSpec kMarkFont{.pixelSize = 99, .bold = true, .underline = true};

TWidgetSpec TopButton(const char* name, int left, const char* caption, const char* hint) {
  return {.name = name, .kind = WidgetKind::Button, .left = left, .top = 15, .width = 66,
          .height = 16, .caption = caption, .hint = hint, .handCursor = true};
}

TWidgetSpec BigButton(const char* name, int top, const char* caption, const char* hint,
                      const char* glyph) {
  return {.name = name, .kind = WidgetKind::PictureButton, .left = 470, .top = top, .width = 146,
          .height = 56, .caption = caption, .hint = hint, .handCursor = true, .picture = glyph};
}

TWidgetSpec Face(const char* name, const char* picture, const char* looks, bool visible,
                 const char* hint = "") {
  return {.name = name, .kind = WidgetKind::Picture, .left = 250, .top = 375, .width = 21,
          .height = 21, .hint = hint, .visible = visible, .picture = picture,
          .accessibleName = looks};
}

TFormSpec FrameSpec();

}  // namespace

const TFormSpec& MainFormSpec() {
  static const TFormSpec spec = [] {
    TFormSpec s = FrameSpec();
    for (TWidgetSpec& w : DesktopWidgets()) s.widgets.push_back(w);
    return s;
  }();
  return spec;
}

namespace {
TFormSpec FrameSpec() {
  return TFormSpec{
      .name = "frmMain",
      .caption = "Игра Кварнус v 2.34",
      .width = 634,
      .height = 447,
      .borderless = true,
      .background = colors::Silver,
      .widgets = {
          {.name = "Label1", .kind = WidgetKind::Label, .width = 634, .height = 16,
           .caption = "     Кварнус v 2.34", .font = kBold11, .color = colors::White,
           .background = colors::HotLight},
          {.name = "Image25", .kind = WidgetKind::Picture, .width = 16, .height = 16,
           .picture = "logo"},
          {.name = "Label2", .kind = WidgetKind::Label, .top = 16, .width = 1, .height = 429,
           .background = colors::ActiveCaption},
          {.name = "Label3", .kind = WidgetKind::Label, .top = 445, .width = 634, .height = 2,
           .background = colors::ActiveCaption},
          {.name = "Label4", .kind = WidgetKind::Label, .left = 631, .top = 16, .width = 3,
           .height = 429, .background = colors::ActiveCaption},
          {.name = "SpeedButton1", .kind = WidgetKind::Mark, .left = 620, .top = 5, .width = 6,
           .height = 6, .caption = "X", .hint = "Закрыть", .font = kMarkFont,
           .color = colors::Red, .handCursor = true},
          {.name = "SpeedButton2", .kind = WidgetKind::Mark, .left = 610, .top = 5, .width = 6,
           .height = 6, .caption = "X", .hint = "Свернуть",
           .font = {.pixelSize = 99, .bold = true}, .color = colors::Lime, .handCursor = true},
          TopButton("New", 0, "Новая игра", "Начать новую игру"),
          TopButton("Load", 65, "Загрузить", "Загрузить игру"),
          TopButton("Save", 130, "Сохранить", "Сохранить игру"),
          TopButton("Help", 195, "Справка", "О программе"),
          {.name = "Panel2", .kind = WidgetKind::Panel, .left = 10, .top = 40, .width = 411,
           .height = 311,
           .hint = "Вам необходимо приобрести компьютер чтобы включить этот экран",
           .background = colors::Peach, .border = true},
          {.name = "Label46", .kind = WidgetKind::Label, .left = 10, .top = 355, .width = 94,
           .height = 16, .caption = "Ваши деньги", .font = kBold13},
          {.name = "lblMoney", .kind = WidgetKind::Label, .left = 110, .top = 355, .width = 201,
           .height = 16, .hint = "У вас в наличии денег (не считая, что в банке)",
           .font = kBold13, .color = colors::Red},
          {.name = "Label53", .kind = WidgetKind::Label, .left = 325, .top = 355, .width = 39,
           .height = 16, .caption = "Опыт", .font = kBold13},
          {.name = "lblStaj", .kind = WidgetKind::Label, .left = 370, .top = 355, .width = 86,
           .height = 16, .hint = "Ваш приобретенный опыт", .font = kBold13,
           .color = colors::Red},
          {.name = "Label40", .kind = WidgetKind::Label, .left = 150, .top = 380, .width = 72,
           .height = 13, .caption = "Настроение", .font = kBold11,
           .color = colors::ActiveCaption},
          Face("Image21", "face.laughing", "Смеющееся лицо", true),
          Face("Image22", "face.tearful", "Лицо в слезах", false),
          Face("Image23", "face.bewildered", "Растерянное лицо", false),
          Face("Image24", "face.shocked", "Лицо в ужасе", false, "Ваше текущее настроение"),
          {.name = "Nastroenie", .kind = WidgetKind::Gauge, .left = 10, .top = 400,
           .width = 411, .height = 21, .hint = "Ваше настроение", .color = colors::Teal,
           .border = true},
          {.name = "StatusBar1", .kind = WidgetKind::StatusBar, .top = 425, .width = 631,
           .height = 20, .hint = "Строка состояния"},
          BigButton("BitBtn1", 30, " Магазин Железа   ",
                    "В магазине железа вы можете купить мониторы, жесткие диски, процессоры, ...",
                    "glyph.hardware"),
          BigButton("BitBtn2", 90, " Магазин Софта   ",
                    "В магазине софта вы можете купить диски", "glyph.software"),
          BigButton("BitBtn3", 190, "Дискотека 200$   ",
                    "Сходите на дискотеку и поднимите себе настроение", "glyph.disco"),
          BigButton("BitBtn4", 250, " Развлечся           ",
                    "Развлекитесь с классной девченкой", "glyph.disco"),
          BigButton("BitBtn5", 355, "Банк                     ",
                    "В банке в можете снять свою зарплату, положить дениги на счет, ...",
                    "glyph.bank"),
      }};
}
}  // namespace
