// The bank: the two amounts, the two operations and their percentages.
#include "model/window_tables.h"

namespace {
constexpr TFontSpec kBold16{.pixelSize = 16, .bold = true};

TWidgetSpec Text(const char* name, const char* parent, int left, int top, int width,
                 const char* caption) {
  return {.name = name, .kind = WidgetKind::Label, .parent = parent, .left = left, .top = top,
          .width = width, .height = 20, .caption = caption, .font = kBold16};
}

TWidgetSpec Amount(const char* name, int top) {
  return {.name = name, .kind = WidgetKind::Label, .parent = "Panel1", .left = 240, .top = top,
          .width = 241, .height = 18, .font = kBold16, .background = colors::Peach,
          .rightAligned = true};
}

TWidgetSpec Action(const char* name, const char* parent, int left, int top, int width,
                   const char* caption) {
  return {.name = name, .kind = WidgetKind::Button, .parent = parent, .left = left, .top = top,
          .width = width, .height = 25, .caption = caption, .handCursor = true};
}
}  // namespace

const TFormSpec& BankFormSpec() {
  static const TFormSpec spec{
      .name = "frmBank",
      .caption = "Банк",
      .width = 525,
      .height = 416,
      .borderless = true,
      .background = colors::Silver,
      .widgets = {
          {.name = "Image1", .kind = WidgetKind::Picture, .left = 3, .top = 3, .width = 31,
           .height = 31, .picture = "glyph.bank"},
          Text("Label1", nullptr, 40, 10, 480,
               "Ваш счет в банке: 0372070907357087957964368696465"),
          {.name = "Panel1", .kind = WidgetKind::Panel, .left = 15, .top = 40, .width = 496,
           .height = 141, .border = true},
          Text("Label2", "Panel1", 15, 40, 200, "На Вашем счете "),
          Text("Label3", "Panel1", 15, 85, 200, "У Вас наличными"),
          Amount("Label4", 41),
          Amount("Label5", 86),
          {.name = "Panel2", .kind = WidgetKind::Panel, .left = 15, .top = 195, .width = 496,
           .height = 176, .border = true},
          Text("Label6", "Panel2", 20, 15, 220, "Положить на счет %"),
          {.name = "Spin1", .kind = WidgetKind::SpinEdit, .parent = "Panel2", .left = 20,
           .top = 45, .width = 116, .height = 22, .accessibleName = "Положить на счет, %"},
          Action("Button2", "Panel2", 20, 80, 116, "Положить"),
          Text("Label7", "Panel2", 280, 15, 200, "Снять со счета %"),
          {.name = "Spin2", .kind = WidgetKind::SpinEdit, .parent = "Panel2", .left = 280,
           .top = 45, .width = 116, .height = 22, .accessibleName = "Снять со счета, %"},
          Action("Button3", "Panel2", 280, 80, 116, "Забрать"),
          {.name = "Label8", .kind = WidgetKind::Label, .parent = "Panel2", .left = 20,
           .top = 122, .width = 456, .height = 44,
           .caption = "За банковские операции вы должны заплатить 1% от оперируемой суммы",
           .font = kBold16, .wordWrap = true},
          Action("Button1", nullptr, 230, 380, 75, "&Ok"),
      },
      .dialog = true};
  return spec;
}
