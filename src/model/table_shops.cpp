// The hardware and software shops and the defective-goods dialog.
#include <span>
#include <string>
#include <vector>

#include "model/hard_catalogue.h"
#include "model/soft_catalogue.h"
#include "model/window_tables.h"

namespace {

constexpr TFontSpec kBold13{.pixelSize = 13, .bold = true};
constexpr uint32_t kPanelGrey = 0xA0A0A0;

TWidgetSpec Button(const char* name, const char* parent, int left, int top, int width,
                   int height, const char* caption) {
  return {.name = name, .kind = WidgetKind::Button, .parent = parent, .left = left, .top = top,
          .width = width, .height = height, .caption = caption, .handCursor = true};
}

TWidgetSpec Heading(const char* name, const char* parent, int left, int top, int width,
                    const char* caption) {
  return {.name = name, .kind = WidgetKind::Label, .parent = parent, .left = left, .top = top,
          .width = width, .height = 16, .caption = caption, .font = kBold13};
}

// The names of the shop's controls outlive the tables that point at them.
const char* ButtonName(int n) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int i = 0; i <= 33; ++i) v.push_back("Button" + std::to_string(i));
    return v;
  }();
  return names.at(n).c_str();
}

}  // namespace

const TFormSpec& HardFormSpec() {
  static const TFormSpec spec = [] {
    TFormSpec s{.name = "frmHard", .caption = "Магазин Железа", .width = 664, .height = 426,
                .borderless = false, .background = colors::Silver, .widgets = {}};
    struct Column {
      const char* panel;
      const char* heading;
      const char* headingName;
      int left;
      int buttonWidth;
      HardGroup first;
    };
    const Column columns[] = {
        {"Panel1", "Процессоры", "Label1", 5, 126, HardGroup::Processor},
        {"Panel2", "Жесткие диски", "Label2", 170, 86, HardGroup::HardDisk},
        {"Panel3", "Память", "Label3", 335, 86, HardGroup::Memory},
        {"Panel4", "Разное", "Label4", 500, 121, HardGroup::Monitor},
    };
    std::span<const THardItem> items = HardCatalogue();
    for (size_t c = 0; c < 4; ++c) {
      const Column& col = columns[c];
      s.widgets.push_back({.name = col.panel, .kind = WidgetKind::Panel, .left = col.left,
                           .top = 5, .width = 156, .height = 361, .background = kPanelGrey,
                           .border = true});
      TWidgetSpec heading = Heading(col.headingName, col.panel, 5, 12, 146, col.heading);
      heading.centred = true;
      s.widgets.push_back(heading);
      for (int row = 0; row < 8; ++row) {
        const THardItem& item = items[c * 8 + row];
        TWidgetSpec button = Button(ButtonName(item.button), col.panel,
                                    (156 - col.buttonWidth) / 2, 40 + 35 * row, col.buttonWidth,
                                    25, item.caption);
        // The ISDN modem is sold only after the 56K one.
        button.enabled = item.group != HardGroup::ModemIsdn;
        s.widgets.push_back(button);
      }
    }
    s.widgets.push_back(Heading("Label5", nullptr, 475, 395, 55, "Цена :"));
    s.widgets.push_back({.name = "Label6", .kind = WidgetKind::Label, .left = 535, .top = 395,
                         .width = 71, .height = 16, .font = kBold13, .color = colors::Black});
    s.widgets.push_back(Button("Button33", nullptr, 270, 390, 106, 25, "&Ok"));
    return s;
  }();
  return spec;
}

const TFormSpec& SoftFormSpec() {
  static const TFormSpec spec = [] {
    TFormSpec s{.name = "frmSoft", .caption = "Магазин Софта", .width = 620, .height = 352,
                .borderless = false, .background = colors::Silver, .widgets = {}};
    s.widgets = {
        Heading("Label1", nullptr, 10, 15, 169, "Оперционные системы"),
        Heading("Label2", nullptr, 205, 15, 38, "Игры"),
        Heading("Label4", nullptr, 290, 15, 137, "Програмирование"),
        Heading("Label3", nullptr, 490, 20, 91, "Антивирусы"),
        Heading("Label5", nullptr, 415, 275, 38, "Цена"),
        {.name = "Cena", .kind = WidgetKind::Label, .left = 475, .top = 275, .width = 61,
         .height = 16, .font = kBold13},
        Button("Button1", nullptr, 215, 305, 181, 31, "&Ok"),
    };
    struct Place {
      int button, left, top;
    };
    static constexpr Place places[] = {
        {2, 45, 45},   {7, 45, 80},   {6, 45, 115},  {5, 45, 150},  {4, 45, 185},
        {3, 45, 220},  {13, 180, 45}, {12, 180, 100}, {11, 180, 160}, {10, 180, 220},
        {8, 320, 45},  {20, 320, 80}, {19, 320, 115}, {18, 320, 150}, {17, 320, 185},
        {16, 320, 220}, {15, 465, 50}, {14, 465, 130}, {9, 465, 215},
    };
    for (const Place& p : places) {
      const TSoftItem& item = SoftItem(p.button);
      const bool antivirus = p.left == 465;
      s.widgets.push_back(Button(ButtonName(p.button), nullptr, p.left, p.top,
                                 antivirus ? 141 : 75, 25, item.caption));
    }
    s.tabOrder = {"Button1",  "Button2",  "Button3",  "Button4",  "Button5",
                  "Button6",  "Button7",  "Button10", "Button11", "Button12",
                  "Button13", "Button9",  "Button14", "Button15", "Button8",
                  "Button16", "Button17", "Button18", "Button19", "Button20"};
    return s;
  }();
  return spec;
}

const TFormSpec& DefectFormSpec() {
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
          Button("Button1", nullptr, 45, 70, 71, 26, "&Ok"),
          Button("Button2", nullptr, 130, 70, 71, 26, "&Cancel"),
      },
      .resizable = true,
      .defaultButton = "Button1",
      .dialog = true,
  };
  return spec;
}
