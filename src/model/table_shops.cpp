// The hardware and software shops and the defective-goods dialog. The items'
// captions are the catalogues' own.
#include "model/hard_catalogue.h"
#include "model/soft_catalogue.h"
#include "model/window_tables.h"

// The rows keep the layout they are written in: each a control, its fields
// in the order of the table.
// clang-format off

namespace {
// Face of the headings and of the price line in both shops. It is local to this source: the main
// window's table has its own constant of the same name, so a change here leaves that window alone.
// The defective-goods dialog does not use it either and asks only for bold, which leaves the pixel
// size at the default of TFontSpec.
constexpr TFontSpec kBold13{.pixelSize = 13, .bold = true};
// Behind the four panels of the hardware shop only; the software shop has no panels and puts its
// buttons straight on the silver window. The three channels are equal, so the shade comes out the
// same whichever end of the number holds red.
constexpr uint32_t kPanelGrey = 0xA0A0A0;
}  // namespace

// The number in a button's name is the number of the catalogue item it stands for: Button17 takes
// its caption from HardItem(17), and so on for 1 to 32. Keep the two in step when a row is moved
// or added. The numbers do not run down the screen in order: the memory panel reads 9, 14, 13, 12,
// 11, 10, 15, 16 from top to bottom. Button33 is Ok and has no item. Names are unique only within
// one window, since Button1 is a processor here but Ok in the other two tables below.
const TFormSpec& HardFormSpec() {
  // Four panels side by side, each with its heading over eight items in
  // catalogue order, top to bottom; the price and Ok under them.
  static const TFormSpec spec{
      .name = "frmHard",
      .caption = "Магазин Железа",
      .width = 664,
      .height = 426,
      .borderless = false,
      .background = colors::Silver,
      .widgets = {
          // Processors.
          {.name = "Panel1", .kind = WidgetKind::Panel, .left = 5, .top = 5, .width = 156,
           .height = 361, .background = kPanelGrey, .border = true, .labelledBy = "Label1"},
          {.name = "Label1", .kind = WidgetKind::Label, .parent = "Panel1", .left = 5, .top = 12,
           .width = 146, .height = 16, .caption = "Процессоры", .font = kBold13, .centred = true},
          {.name = "Button1", .kind = WidgetKind::Button, .parent = "Panel1", .left = 15, .top = 40,
           .width = 126, .height = 25, .caption = HardItem(1).caption, .handCursor = true,
           .labelledBy = "Label1"},
          {.name = "Button2", .kind = WidgetKind::Button, .parent = "Panel1", .left = 15, .top = 75,
           .width = 126, .height = 25, .caption = HardItem(2).caption, .handCursor = true,
           .labelledBy = "Label1"},
          {.name = "Button3", .kind = WidgetKind::Button, .parent = "Panel1", .left = 15,
           .top = 110, .width = 126, .height = 25, .caption = HardItem(3).caption,
           .handCursor = true, .labelledBy = "Label1"},
          {.name = "Button4", .kind = WidgetKind::Button, .parent = "Panel1", .left = 15,
           .top = 145, .width = 126, .height = 25, .caption = HardItem(4).caption,
           .handCursor = true, .labelledBy = "Label1"},
          {.name = "Button5", .kind = WidgetKind::Button, .parent = "Panel1", .left = 15,
           .top = 180, .width = 126, .height = 25, .caption = HardItem(5).caption,
           .handCursor = true, .labelledBy = "Label1"},
          {.name = "Button6", .kind = WidgetKind::Button, .parent = "Panel1", .left = 15,
           .top = 215, .width = 126, .height = 25, .caption = HardItem(6).caption,
           .handCursor = true, .labelledBy = "Label1"},
          {.name = "Button7", .kind = WidgetKind::Button, .parent = "Panel1", .left = 15,
           .top = 250, .width = 126, .height = 25, .caption = HardItem(7).caption,
           .handCursor = true, .labelledBy = "Label1"},
          {.name = "Button8", .kind = WidgetKind::Button, .parent = "Panel1", .left = 15,
           .top = 285, .width = 126, .height = 25, .caption = HardItem(8).caption,
           .handCursor = true, .labelledBy = "Label1"},

          // Hard disks.
          {.name = "Panel2", .kind = WidgetKind::Panel, .left = 170, .top = 5, .width = 156,
           .height = 361, .background = kPanelGrey, .border = true, .labelledBy = "Label2"},
          {.name = "Label2", .kind = WidgetKind::Label, .parent = "Panel2", .left = 5, .top = 12,
           .width = 146, .height = 16, .caption = "Жесткие диски", .font = kBold13,
           .centred = true},
          {.name = "Button17", .kind = WidgetKind::Button, .parent = "Panel2", .left = 35,
           .top = 40, .width = 86, .height = 25, .caption = HardItem(17).caption,
           .handCursor = true, .labelledBy = "Label2"},
          {.name = "Button19", .kind = WidgetKind::Button, .parent = "Panel2", .left = 35,
           .top = 75, .width = 86, .height = 25, .caption = HardItem(19).caption,
           .handCursor = true, .labelledBy = "Label2"},
          {.name = "Button20", .kind = WidgetKind::Button, .parent = "Panel2", .left = 35,
           .top = 110, .width = 86, .height = 25, .caption = HardItem(20).caption,
           .handCursor = true, .labelledBy = "Label2"},
          {.name = "Button21", .kind = WidgetKind::Button, .parent = "Panel2", .left = 35,
           .top = 145, .width = 86, .height = 25, .caption = HardItem(21).caption,
           .handCursor = true, .labelledBy = "Label2"},
          {.name = "Button22", .kind = WidgetKind::Button, .parent = "Panel2", .left = 35,
           .top = 180, .width = 86, .height = 25, .caption = HardItem(22).caption,
           .handCursor = true, .labelledBy = "Label2"},
          {.name = "Button23", .kind = WidgetKind::Button, .parent = "Panel2", .left = 35,
           .top = 215, .width = 86, .height = 25, .caption = HardItem(23).caption,
           .handCursor = true, .labelledBy = "Label2"},
          {.name = "Button24", .kind = WidgetKind::Button, .parent = "Panel2", .left = 35,
           .top = 250, .width = 86, .height = 25, .caption = HardItem(24).caption,
           .handCursor = true, .labelledBy = "Label2"},
          {.name = "Button18", .kind = WidgetKind::Button, .parent = "Panel2", .left = 35,
           .top = 285, .width = 86, .height = 25, .caption = HardItem(18).caption,
           .handCursor = true, .labelledBy = "Label2"},

          // Memory.
          {.name = "Panel3", .kind = WidgetKind::Panel, .left = 335, .top = 5, .width = 156,
           .height = 361, .background = kPanelGrey, .border = true, .labelledBy = "Label3"},
          {.name = "Label3", .kind = WidgetKind::Label, .parent = "Panel3", .left = 5, .top = 12,
           .width = 146, .height = 16, .caption = "Память", .font = kBold13, .centred = true},
          {.name = "Button9", .kind = WidgetKind::Button, .parent = "Panel3", .left = 35, .top = 40,
           .width = 86, .height = 25, .caption = HardItem(9).caption, .handCursor = true,
           .labelledBy = "Label3"},
          {.name = "Button14", .kind = WidgetKind::Button, .parent = "Panel3", .left = 35,
           .top = 75, .width = 86, .height = 25, .caption = HardItem(14).caption,
           .handCursor = true, .labelledBy = "Label3"},
          {.name = "Button13", .kind = WidgetKind::Button, .parent = "Panel3", .left = 35,
           .top = 110, .width = 86, .height = 25, .caption = HardItem(13).caption,
           .handCursor = true, .labelledBy = "Label3"},
          {.name = "Button12", .kind = WidgetKind::Button, .parent = "Panel3", .left = 35,
           .top = 145, .width = 86, .height = 25, .caption = HardItem(12).caption,
           .handCursor = true, .labelledBy = "Label3"},
          {.name = "Button11", .kind = WidgetKind::Button, .parent = "Panel3", .left = 35,
           .top = 180, .width = 86, .height = 25, .caption = HardItem(11).caption,
           .handCursor = true, .labelledBy = "Label3"},
          {.name = "Button10", .kind = WidgetKind::Button, .parent = "Panel3", .left = 35,
           .top = 215, .width = 86, .height = 25, .caption = HardItem(10).caption,
           .handCursor = true, .labelledBy = "Label3"},
          {.name = "Button15", .kind = WidgetKind::Button, .parent = "Panel3", .left = 35,
           .top = 250, .width = 86, .height = 25, .caption = HardItem(15).caption,
           .handCursor = true, .labelledBy = "Label3"},
          {.name = "Button16", .kind = WidgetKind::Button, .parent = "Panel3", .left = 35,
           .top = 285, .width = 86, .height = 25, .caption = HardItem(16).caption,
           .handCursor = true, .labelledBy = "Label3"},

          // The rest: monitor, sound, input, modems and drives.
          {.name = "Panel4", .kind = WidgetKind::Panel, .left = 500, .top = 5, .width = 156,
           .height = 361, .background = kPanelGrey, .border = true, .labelledBy = "Label4"},
          {.name = "Label4", .kind = WidgetKind::Label, .parent = "Panel4", .left = 5, .top = 12,
           .width = 146, .height = 16, .caption = "Разное", .font = kBold13, .centred = true},
          {.name = "Button25", .kind = WidgetKind::Button, .parent = "Panel4", .left = 17,
           .top = 40, .width = 121, .height = 25, .caption = HardItem(25).caption,
           .handCursor = true, .labelledBy = "Label4"},
          {.name = "Button26", .kind = WidgetKind::Button, .parent = "Panel4", .left = 17,
           .top = 75, .width = 121, .height = 25, .caption = HardItem(26).caption,
           .handCursor = true, .labelledBy = "Label4"},
          {.name = "Button32", .kind = WidgetKind::Button, .parent = "Panel4", .left = 17,
           .top = 110, .width = 121, .height = 25, .caption = HardItem(32).caption,
           .handCursor = true, .labelledBy = "Label4"},
          {.name = "Button31", .kind = WidgetKind::Button, .parent = "Panel4", .left = 17,
           .top = 145, .width = 121, .height = 25, .caption = HardItem(31).caption,
           .handCursor = true, .labelledBy = "Label4"},
          {.name = "Button30", .kind = WidgetKind::Button, .parent = "Panel4", .left = 17,
           .top = 180, .width = 121, .height = 25, .caption = HardItem(30).caption,
           .handCursor = true, .labelledBy = "Label4"},
          // The ISDN modem is sold only after the 56K one.
          {.name = "Button29", .kind = WidgetKind::Button, .parent = "Panel4", .left = 17,
           .top = 215, .width = 121, .height = 25, .caption = HardItem(29).caption,
           .enabled = false, .handCursor = true, .labelledBy = "Label4"},
          {.name = "Button28", .kind = WidgetKind::Button, .parent = "Panel4", .left = 17,
           .top = 250, .width = 121, .height = 25, .caption = HardItem(28).caption,
           .handCursor = true, .labelledBy = "Label4"},
          {.name = "Button27", .kind = WidgetKind::Button, .parent = "Panel4", .left = 17,
           .top = 285, .width = 121, .height = 25, .caption = HardItem(27).caption,
           .handCursor = true, .labelledBy = "Label4"},

          // The price of the item under the pointer, and Ok.
          {.name = "Label5", .kind = WidgetKind::Label, .left = 475, .top = 395, .width = 55,
           .height = 16, .caption = "Цена :", .font = kBold13},
          {.name = "Label6", .kind = WidgetKind::Label, .left = 535, .top = 395, .width = 71,
           .height = 16, .font = kBold13, .color = colors::Black, .labelledBy = "Label5"},
          {.name = "Button33", .kind = WidgetKind::Button, .left = 270, .top = 390,
           .width = 106, .height = 25, .caption = "&Ok", .handCursor = true},
      }};
  // Positions of rows with a parent count from that panel's corner: Button17 has left 35 inside
  // Panel2, which itself starts at 170. The panels are 165 apart, 156 of width and a gap of 9, so
  // the last one ends at 656 of 664. Buttons step by 35 from top 40, so the eighth is at 40 + 7 *
  // 35 = 285 and ends at 310. A ninth at 320 would end at 345, still inside the panel's 361. Each
  // panel names its heading in labelledBy one row before that heading appears, so such names
  // cannot be resolved from earlier rows alone.
  return spec;
}

// Buttons 2 to 20 show the SoftItem of the same number; Button1 is Ok, so item 1 is not asked for
// here. The columns have no panels: every position counts from the window itself, and only
// labelledBy ties a button to its column. Mind that the heading numbers do not follow the screen:
// from left to right they are Label1, Label2, Label4, Label3, so programming tools point to Label4
// and antivirus programs to Label3. Swapping those two would leave the picture unchanged but give
// the buttons the wrong group name.
const TFormSpec& SoftFormSpec() {
  // Four columns under their headings: systems, games, programming tools and
  // antivirus programs; the price and Ok under them.
  static const TFormSpec spec{
      .name = "frmSoft",
      .caption = "Магазин Софта",
      .width = 620,
      .height = 352,
      .borderless = false,
      .background = colors::Silver,
      .widgets = {
          {.name = "Label1", .kind = WidgetKind::Label, .left = 10, .top = 15, .width = 169,
           .height = 16, .caption = "Оперционные системы", .font = kBold13},
          {.name = "Label2", .kind = WidgetKind::Label, .left = 205, .top = 15, .width = 38,
           .height = 16, .caption = "Игры", .font = kBold13},
          {.name = "Label4", .kind = WidgetKind::Label, .left = 290, .top = 15, .width = 137,
           .height = 16, .caption = "Програмирование", .font = kBold13},
          {.name = "Label3", .kind = WidgetKind::Label, .left = 490, .top = 20, .width = 91,
           .height = 16, .caption = "Антивирусы", .font = kBold13},
          {.name = "Label5", .kind = WidgetKind::Label, .left = 415, .top = 275, .width = 38,
           .height = 16, .caption = "Цена", .font = kBold13},
          {.name = "Cena", .kind = WidgetKind::Label, .left = 475, .top = 275, .width = 61,
           .height = 16, .font = kBold13, .labelledBy = "Label5"},
          {.name = "Button1", .kind = WidgetKind::Button, .left = 215, .top = 305, .width = 181,
           .height = 31, .caption = "&Ok", .handCursor = true},

          // Operating systems.
          {.name = "Button2", .kind = WidgetKind::Button, .left = 45, .top = 45, .width = 75,
           .height = 25, .caption = SoftItem(2).caption, .handCursor = true,
           .labelledBy = "Label1"},
          {.name = "Button7", .kind = WidgetKind::Button, .left = 45, .top = 80, .width = 75,
           .height = 25, .caption = SoftItem(7).caption, .handCursor = true,
           .labelledBy = "Label1"},
          {.name = "Button6", .kind = WidgetKind::Button, .left = 45, .top = 115, .width = 75,
           .height = 25, .caption = SoftItem(6).caption, .handCursor = true,
           .labelledBy = "Label1"},
          {.name = "Button5", .kind = WidgetKind::Button, .left = 45, .top = 150, .width = 75,
           .height = 25, .caption = SoftItem(5).caption, .handCursor = true,
           .labelledBy = "Label1"},
          {.name = "Button4", .kind = WidgetKind::Button, .left = 45, .top = 185, .width = 75,
           .height = 25, .caption = SoftItem(4).caption, .handCursor = true,
           .labelledBy = "Label1"},
          {.name = "Button3", .kind = WidgetKind::Button, .left = 45, .top = 220, .width = 75,
           .height = 25, .caption = SoftItem(3).caption, .handCursor = true,
           .labelledBy = "Label1"},
          // Games.
          {.name = "Button13", .kind = WidgetKind::Button, .left = 180, .top = 45, .width = 75,
           .height = 25, .caption = SoftItem(13).caption, .handCursor = true,
           .labelledBy = "Label2"},
          {.name = "Button12", .kind = WidgetKind::Button, .left = 180, .top = 100, .width = 75,
           .height = 25, .caption = SoftItem(12).caption, .handCursor = true,
           .labelledBy = "Label2"},
          {.name = "Button11", .kind = WidgetKind::Button, .left = 180, .top = 160, .width = 75,
           .height = 25, .caption = SoftItem(11).caption, .handCursor = true,
           .labelledBy = "Label2"},
          {.name = "Button10", .kind = WidgetKind::Button, .left = 180, .top = 220, .width = 75,
           .height = 25, .caption = SoftItem(10).caption, .handCursor = true,
           .labelledBy = "Label2"},
          // Programming tools.
          {.name = "Button8", .kind = WidgetKind::Button, .left = 320, .top = 45, .width = 75,
           .height = 25, .caption = SoftItem(8).caption, .handCursor = true,
           .labelledBy = "Label4"},
          {.name = "Button20", .kind = WidgetKind::Button, .left = 320, .top = 80, .width = 75,
           .height = 25, .caption = SoftItem(20).caption, .handCursor = true,
           .labelledBy = "Label4"},
          {.name = "Button19", .kind = WidgetKind::Button, .left = 320, .top = 115, .width = 75,
           .height = 25, .caption = SoftItem(19).caption, .handCursor = true,
           .labelledBy = "Label4"},
          {.name = "Button18", .kind = WidgetKind::Button, .left = 320, .top = 150, .width = 75,
           .height = 25, .caption = SoftItem(18).caption, .handCursor = true,
           .labelledBy = "Label4"},
          {.name = "Button17", .kind = WidgetKind::Button, .left = 320, .top = 185, .width = 75,
           .height = 25, .caption = SoftItem(17).caption, .handCursor = true,
           .labelledBy = "Label4"},
          {.name = "Button16", .kind = WidgetKind::Button, .left = 320, .top = 220, .width = 75,
           .height = 25, .caption = SoftItem(16).caption, .handCursor = true,
           .labelledBy = "Label4"},
          // Antivirus programs.
          {.name = "Button15", .kind = WidgetKind::Button, .left = 465, .top = 50, .width = 141,
           .height = 25, .caption = SoftItem(15).caption, .handCursor = true,
           .labelledBy = "Label3"},
          {.name = "Button14", .kind = WidgetKind::Button, .left = 465, .top = 130, .width = 141,
           .height = 25, .caption = SoftItem(14).caption, .handCursor = true,
           .labelledBy = "Label3"},
          {.name = "Button9", .kind = WidgetKind::Button, .left = 465, .top = 215, .width = 141,
           .height = 25, .caption = SoftItem(9).caption, .handCursor = true,
           .labelledBy = "Label3"},
      },
      .tabOrder = {"Button1",  "Button2",  "Button3",  "Button4",  "Button5",
                   "Button6",  "Button7",  "Button10", "Button11", "Button12",
                   "Button13", "Button9",  "Button14", "Button15", "Button8",
                   "Button16", "Button17", "Button18", "Button19", "Button20"}};
  // The tab order names all twenty buttons once each, so a button added to the rows needs a place
  // there too. Ok comes first, then the columns: systems 2 to 7, games 10 to 13, antivirus 9, 14,
  // 15, and tools 8, 16 to 20. Within a column it follows the numbers and not the screen: after
  // Button2 at top 45 comes Button3 at 220, and from there it climbs to Button7 at 80. The six-row
  // columns step by 35 and end at 245; a seventh row would end at 280, past the top of the price
  // line at 275.
  return spec;
}

// The question put when the goods sold are defective: whether to take another one. Button1 is the
// yes and Button2 the no, and the table itself carries no action for either, so code that handles
// the answer has to know them by these names. Renaming Button1 also means changing defaultButton,
// which refers to it by text; the compiler would not notice a mismatch.
const TFormSpec& DefectFormSpec() {
  // As in the other tables, the static is built on the first call, with the language guarding
  // against two threads building it at once; later calls return the same object, so callers may
  // keep the reference. If building throws, the next call tries again. Designated initialisers
  // must stand in the order in which TFormSpec declares its fields, which is why resizable,
  // defaultButton and dialog come after the long widgets list and cannot be moved up beside the
  // size.
  static const TFormSpec spec{
      .name = "BRC",
      .caption = "Внимание брак",
      .width = 251,
      .height = 115,
      .borderless = false,
      .background = colors::Silver,
      .widgets = {
          {.name = "Label1", .kind = WidgetKind::Label, .left = 15, .top = 15, .width = 221,
           .height = 31, .caption = "Вам продали бракованный товар\r\nБудете брать еще один",
           .font = {.bold = true}, .color = colors::Maroon, .centred = true},
          {.name = "Button1", .kind = WidgetKind::Button, .left = 45, .top = 70, .width = 71,
           .height = 26, .caption = "&Ok", .handCursor = true},
          {.name = "Button2", .kind = WidgetKind::Button, .left = 130, .top = 70, .width = 71,
           .height = 26, .caption = "&Cancel", .handCursor = true},
      },
      .resizable = true,
      .defaultButton = "Button1",
      .dialog = true,
  };
  // The message is split by hand with a line break in the caption, since this label does not set
  // wordWrap; a longer text needs its own break and more than the present height of 31. The label
  // is 221 wide with 15 on either side, which makes up the window's 251, so its centred text sits
  // in the middle of the window. Widening the window means widening the label as well.
  return spec;
}
// clang-format on
