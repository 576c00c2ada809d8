// The bank: the two amounts, the two operations and their percentages.
#include "model/window_tables.h"

// The rows keep the layout they are written in: each a control, its fields
// in the order of the table.
// clang-format off

namespace {
// Only pixel size and weight are set here, so the other font fields keep their defaults. It is
// constexpr and sits in the unnamed namespace, so another source file can hold a constant of the
// same name without a clash. The captions, the two amounts and the cost note in the form below
// share it, so a change of size here has to fit label heights of 18 and 20 px.
constexpr TFontSpec kBold16{.pixelSize = 16, .bold = true};
}  // namespace

// Hands out one shared description of the bank form. The object is built on the first call, under
// the language's guarantee that a local static is initialized once even with several threads, and
// it lives until the program ends. Callers may therefore keep the reference, and it is const, so
// changes during play cannot be written back into it.
const TFormSpec& BankFormSpec() {
  // Rows are tied together by strings: parent and labelledBy repeat the name of another row, so a
  // renamed row needs those changed too, and the compiler won't notice a mismatch. Left and top
  // count from the parent: Label4 at 240 inside Panel1 at 15 starts at 255 on the form. Down the
  // form, Panel1 covers 40 to 181, Panel2 195 to 371 and Button1 380 to 405, which leaves 11 of
  // the 416 px. Label4 and Label5 have no caption here, because they hold the amounts. The spin
  // edits have no caption either, so accessibleName gives each its spoken name.
  static const TFormSpec spec{
      .name = "frmBank",
      .caption = "Банк",
      .width = 525,
      .height = 416,
      .borderless = true,
      .background = colors::Silver,
      .widgets = {
          {.name = "Image1", .kind = WidgetKind::Picture, .left = 3, .top = 3, .width = 31,
           .height = 31, .picture = "glyph.bank", .decoration = true},
          {.name = "Label1", .kind = WidgetKind::Label, .left = 40, .top = 10, .width = 480,
           .height = 20, .caption = "Ваш счет в банке: 0372070907357087957964368696465",
           .font = kBold16},

          // The amounts: on the account and in cash.
          {.name = "Panel1", .kind = WidgetKind::Panel, .left = 15, .top = 40, .width = 496,
           .height = 141, .border = true},
          {.name = "Label2", .kind = WidgetKind::Label, .parent = "Panel1", .left = 15, .top = 40,
           .width = 200, .height = 20, .caption = "На Вашем счете ", .font = kBold16},
          {.name = "Label3", .kind = WidgetKind::Label, .parent = "Panel1", .left = 15, .top = 85,
           .width = 200, .height = 20, .caption = "У Вас наличными", .font = kBold16},
          {.name = "Label4", .kind = WidgetKind::Label, .parent = "Panel1", .left = 240, .top = 41,
           .width = 241, .height = 18, .font = kBold16, .background = colors::Peach,
           .rightAligned = true, .labelledBy = "Label2", .figure = true},
          {.name = "Label5", .kind = WidgetKind::Label, .parent = "Panel1", .left = 240, .top = 86,
           .width = 241, .height = 18, .font = kBold16, .background = colors::Peach,
           .rightAligned = true, .labelledBy = "Label3"},

          // The operations: a percentage of the cash onto the account, a
          // percentage of the account into cash, and what they cost.
          {.name = "Panel2", .kind = WidgetKind::Panel, .left = 15, .top = 195, .width = 496,
           .height = 176, .border = true},
          {.name = "Label6", .kind = WidgetKind::Label, .parent = "Panel2", .left = 20, .top = 15,
           .width = 220, .height = 20, .caption = "Положить на счет %", .font = kBold16},
          {.name = "Spin1", .kind = WidgetKind::SpinEdit, .parent = "Panel2", .left = 20,
           .top = 45, .width = 116, .height = 22, .accessibleName = "Положить на счет, %"},
          {.name = "Button2", .kind = WidgetKind::Button, .parent = "Panel2", .left = 20,
           .top = 80, .width = 116, .height = 25, .caption = "Положить", .handCursor = true},
          {.name = "Label7", .kind = WidgetKind::Label, .parent = "Panel2", .left = 280, .top = 15,
           .width = 200, .height = 20, .caption = "Снять со счета %", .font = kBold16},
          {.name = "Spin2", .kind = WidgetKind::SpinEdit, .parent = "Panel2", .left = 280,
           .top = 45, .width = 116, .height = 22, .accessibleName = "Снять со счета, %"},
          {.name = "Button3", .kind = WidgetKind::Button, .parent = "Panel2", .left = 280,
           .top = 80, .width = 116, .height = 25, .caption = "Забрать", .handCursor = true},
          {.name = "Label8", .kind = WidgetKind::Label, .parent = "Panel2", .left = 20,
           .top = 122, .width = 456, .height = 44,
           .caption = "За банковские операции вы должны заплатить 1% от оперируемой суммы",
           .font = kBold16, .wordWrap = true},

          {.name = "Button1", .kind = WidgetKind::Button, .left = 230, .top = 380, .width = 75,
           .height = 25, .caption = "&Ok", .handCursor = true},
      },
      .dialog = true};
  // Returned by reference, so the list of widgets is not copied on each call.
  return spec;
}
// clang-format on
