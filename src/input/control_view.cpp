#include "input/control_view.h"

#include "model/spoken_names.h"

namespace {

bool PushButton(WidgetKind kind) {
  return kind == WidgetKind::Button || kind == WidgetKind::PictureButton;
}

}  // namespace

SpokenRole RoleOf(const TWidgetSpec& row, PressWay press) {
  switch (press) {
    case PressWay::Button: return SpokenRole::Button;
    // Underlined text to click is a link, as on the browser's pages; other
    // text or a picture to click is a button to a screen reader.
    case PressWay::Link:
      return row.kind == WidgetKind::Label && row.font.underline ? SpokenRole::Link
                                                                 : SpokenRole::Button;
    case PressWay::Picture: return SpokenRole::Button;
    case PressWay::None: break;
  }
  switch (row.kind) {
    case WidgetKind::Picture: return SpokenRole::Picture;
    case WidgetKind::Panel: return SpokenRole::Pane;
    case WidgetKind::Gauge:
    case WidgetKind::ProgressBar: return SpokenRole::ProgressBar;
    case WidgetKind::SpinEdit: return SpokenRole::Entry;
    case WidgetKind::StatusBar: return SpokenRole::StatusBar;
    case WidgetKind::Button:
    case WidgetKind::PictureButton: return SpokenRole::Button;
    case WidgetKind::Label:
    case WidgetKind::Mark: break;
  }
  return SpokenRole::Text;
}

std::string ShownText(std::string_view caption) {
  std::string text;
  text.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') continue;
    text += caption[i];
  }
  return text;
}

std::string AccessKey(std::string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    size_t length = 1;  // the whole UTF-8 sequence of the letter
    while (i + 1 + length < caption.size() && (caption[i + 1 + length] & 0xC0) == 0x80) ++length;
    std::string letter(caption.substr(i + 1, length));
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') letter[0] += 'a' - 'A';
    return letter;
  }
  return {};
}

uint32_t TextColor(const TWidgetSpec& row, FontColor color) {
  switch (color) {
    case FontColor::Red: return colors::Red;
    case FontColor::Black: return colors::Black;
    case FontColor::WindowText: break;
  }
  return row.color != kNone ? row.color : colors::Black;
}

PressWay PressOf(WidgetKind kind, const TControl* control) {
  if (PushButton(kind)) return PressWay::Button;
  if (!control || !control->OnClick) return PressWay::None;
  switch (kind) {
    case WidgetKind::Picture: return PressWay::Picture;
    case WidgetKind::Label:
    case WidgetKind::Mark:
    case WidgetKind::Panel: return PressWay::Link;
    default: return PressWay::None;  // a gauge, an entry or a status bar presses nothing
  }
}

bool TakesFocus(const TWidgetSpec& row, const TControl* c) {
  if (row.readByTab) return true;
  if (!c) return PressOf(row.kind, nullptr) != PressWay::None || row.kind == WidgetKind::SpinEdit;
  return c->Kind() == ControlKind::Button || c->Kind() == ControlKind::Edit ||
         c->OnClick != nullptr;
}

bool ReadWithItsDialog(const TFormSpec& table, const TWidgetSpec& row, const TControl* c) {
  return table.dialog && row.kind == WidgetKind::Label && OfferedToScreenReaders(table, row) &&
         !TakesFocus(row, c);
}

std::optional<std::string> Announcement(const TFormSpec& table, const TWidgetSpec& row,
                                        const TControl& c) {
  if (!row.announced || c.Caption().empty() || !c.Showing()) return std::nullopt;
  return SpokenName(table, row, c.Caption());
}

TControlView ViewOf(const TFormSpec& table, const TWidgetSpec& row, const TControl* c) {
  TControlView v;
  const std::string caption = c ? c->Caption() : std::string(row.caption);
  v.text = ShownText(caption);
  v.color = TextColor(row, c ? c->Color() : FontColor::WindowText);
  v.shown = c ? c->Visible() : row.visible;
  v.enabled = c ? c->Enabled() : row.enabled;
  v.press = PressOf(row.kind, c);
  v.showsOnMove = c && c->OnMouseMove != nullptr;
  if (v.press == PressWay::Button) v.accessKey = AccessKey(caption);
  v.takesFocus = TakesFocus(row, c);
  v.spoken = OfferedToScreenReaders(table, row);
  if (v.spoken) {
    v.spokenName = SpokenName(table, row, caption);
    v.description = SpokenDescription(table, row);
    if (v.description == v.spokenName) v.description.clear();
  }
  v.role = RoleOf(row, v.press);
  v.announced = row.announced;
  v.cursor = row.helpCursor ? Cursor::Help : row.handCursor ? Cursor::Hand : Cursor::Arrow;
  v.hint = row.hint;
  v.left = c ? c->Left() : row.left;
  v.top = c ? c->Top() : row.top;
  v.position = c ? c->Position() : 0;
  v.value = c ? c->Value() : 0;
  return v;
}

const char* PressWayName(PressWay press) {
  switch (press) {
    case PressWay::None: return "none";
    case PressWay::Button: return "button";
    case PressWay::Link: return "link";
    case PressWay::Picture: return "picture";
  }
  return "none";
}

const char* SpokenRoleName(SpokenRole role) {
  switch (role) {
    case SpokenRole::Text: return "text";
    case SpokenRole::Button: return "button";
    case SpokenRole::Link: return "link";
    case SpokenRole::Picture: return "picture";
    case SpokenRole::Pane: return "pane";
    case SpokenRole::ProgressBar: return "progressbar";
    case SpokenRole::Entry: return "entry";
    case SpokenRole::StatusBar: return "statusbar";
  }
  return "text";
}

const char* CursorName(Cursor cursor) {
  switch (cursor) {
    case Cursor::Arrow: return "arrow";
    case Cursor::Hand: return "hand";
    case Cursor::Help: return "help";
  }
  return "arrow";
}
