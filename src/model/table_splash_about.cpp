// The splash shown at start-up and the About window.
#include "model/window_tables.h"

// The rows keep the layout they are written in: each a control, its fields
// in the order of the table.
// clang-format off

const TFormSpec& SplashFormSpec() {
  // Image1 leaves a margin of 5 on each side of the 461 by 341 window, where the background colour
  // shows as a frame. All the later rows lie within its rectangle, so it has to stay beneath them.
  // The gauge starts without a value here and takes its spoken name from the caption of Label1.
  static const TFormSpec spec{
      .name = "frmZast",
      .caption = "frmZast",
      .width = 461,
      .height = 341,
      .borderless = true,
      .background = colors::ActiveCaption,
      .widgets = {
          {.name = "Image1", .kind = WidgetKind::Picture, .left = 5, .top = 5, .width = 451,
           .height = 331, .picture = "splash.background", .decoration = true},
          {.name = "Image2", .kind = WidgetKind::Picture, .left = 150, .top = 175, .width = 121,
           .height = 101, .picture = "splash.inset", .decoration = true},
          {.name = "Image3", .kind = WidgetKind::Picture, .left = 200, .top = 30, .width = 41,
           .height = 41, .picture = "logo", .decoration = true},
          {.name = "Label1", .kind = WidgetKind::Label, .left = 190, .top = 275, .width = 78,
           .height = 25, .caption = "Загрузка",
           .font = {.family = "Monotype Corsiva", .pixelSize = 21, .bold = true},
           .color = 0xF57549, .background = colors::ButtonHighlight, .centred = true},
          {.name = "Load", .kind = WidgetKind::Gauge, .left = 45, .top = 305, .width = 371,
           .height = 16, .color = colors::Green, .labelledBy = "Label1"},
      },
      .accessibleName = "Кварнус"};
  // The window's caption is just its internal name, so accessibleName supplies the one a screen
  // reader should say.
  return spec;
}

// Three panels fill the window with margins of 4 or 5 between them, and every other row is a child
// placed from its panel's corner. Button1 is the only button, and the window is borderless, so no
// title bar offers another way to close it.
const TFormSpec& AboutFormSpec() {
  // The long captions are adjacent string literals that the compiler joins, so there must be no
  // comma between the pieces. They break lines with a bare \n, while the defective-goods dialog
  // uses \r\n: whatever draws captions meets both. These two labels also set wordWrap, because a
  // single sentence can be wider than the label; their heights are fixed, so added lines need room
  // made for them.
  static const TFormSpec spec{
      .name = "frmAbout",
      .caption = "О программе",
      .width = 510,
      .height = 400,
      .borderless = true,
      .background = colors::Maroon,
      .widgets = {
          {.name = "Panel1", .kind = WidgetKind::Panel, .left = 5, .top = 5, .width = 221,
           .height = 286, .background = colors::White, .border = true},
          {.name = "Image1", .kind = WidgetKind::Picture, .parent = "Panel1", .left = 5,
           .top = 5, .width = 206, .height = 271, .picture = "about.photo", .decoration = true},
          {.name = "Panel2", .kind = WidgetKind::Panel, .left = 230, .top = 5, .width = 276,
           .height = 391, .background = colors::Olive, .border = true},
          {.name = "Label4", .kind = WidgetKind::Label, .parent = "Panel2", .left = 5, .top = 10,
           .width = 261, .height = 126,
           .caption = "Благодарности:\nАнне Вересовой за списки ошибок,\n"
                      "Игорю Тальникову за проверки,\n"
                      "Степану Кружилину за советы,\n"
                      "и всем, всем кто тестировал, и помогал в разработке этой игры.",
           .font = {.family = "Book Antiqua", .pixelSize = 13, .bold = true},
           .wordWrap = true},
          {.name = "Image2", .kind = WidgetKind::Picture, .parent = "Panel2", .left = 110,
           .top = 145, .width = 46, .height = 51, .picture = "logo", .decoration = true},
          {.name = "Label5", .kind = WidgetKind::Label, .parent = "Panel2", .left = 10,
           .top = 220, .width = 251, .height = 116,
           .caption = "Автор: Кирилл Варнхольт\nВесна 2004 года\n"
                      "Пишите: kvarnus@example.org\nСайт игры: kvarnus.example.org",
           .font = {.pixelSize = 13, .bold = true}, .color = colors::HotLight, .wordWrap = true},
          {.name = "Button1", .kind = WidgetKind::Button, .parent = "Panel2", .left = 100,
           .top = 350, .width = 75, .height = 25, .caption = "&Ok", .handCursor = true},
          {.name = "Panel3", .kind = WidgetKind::Panel, .left = 5, .top = 295, .width = 221,
           .height = 101, .background = colors::Peach, .border = true},
          {.name = "Label2", .kind = WidgetKind::Label, .parent = "Panel3", .left = 5, .top = 10,
           .width = 208, .height = 13, .caption = "Varnholt corporation Представляет",
           .font = {.bold = true}},
          {.name = "Label3", .kind = WidgetKind::Label, .parent = "Panel3", .left = 95,
           .top = 35, .width = 97, .height = 33, .caption = "Kvarnus",
           .font = {.family = "Monotype Corsiva", .pixelSize = 27, .bold = true},
           .color = colors::Desktop},
          {.name = "Label1", .kind = WidgetKind::Label, .parent = "Panel3", .left = 10,
           .top = 75, .width = 61, .height = 13, .caption = "Версия 2.34",
           // Heard as one with the gliding title: "Kvarnus Версия 2.34".
           .labelledBy = "Label3"},
      },
      .dialog = true};
  // Built once, on the first call, and shared by all callers; the reference stays valid until the
  // program's static objects are destroyed.
  return spec;
}
// clang-format on
