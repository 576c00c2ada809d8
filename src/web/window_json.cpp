#include "web/window_json.h"

#include "core/control.h"
#include "core/json_text.h"
#include "input/control_view.h"
#include "model/registry.h"
#include "model/spoken_names.h"

namespace {

class TJson {
 public:
  explicit TJson(std::string& out) : out_(out) {}
  TJson& Key(const char* k) {
    if (!first_) out_ += ',';
    first_ = false;
    AppendJsonString(out_, k);
    out_ += ':';
    return *this;
  }
  void Text(const char* k, std::string_view v) { Key(k), AppendJsonString(out_, v); }
  void Text(const char* k, const char* v) {
    if (v) Text(k, std::string_view(v));
  }
  void Number(const char* k, int64_t v) { Key(k), out_ += std::to_string(v); }
  void Flag(const char* k, bool v) {
    if (v) Key(k), out_ += "true";
  }
  void Color(const char* k, uint32_t v) {
    if (v != kNone) Number(k, v);
  }

 private:
  std::string& out_;
  bool first_ = true;
};

void Row(std::string& out, const TFormSpec& table, const TWidgetSpec& w, const TControl* c) {
  out += '{';
  TJson j(out);
  j.Text("name", w.name);
  j.Text("kind", WidgetKindName(w.kind));
  j.Text("parent", w.parent);
  j.Number("left", c ? c->Left() : w.left);
  j.Number("top", c ? c->Top() : w.top);
  j.Number("width", w.width);
  j.Number("height", w.height);
  j.Text("caption", c ? std::string_view(c->Caption()) : std::string_view(w.caption));
  j.Text("hint", w.hint);
  j.Text("family", w.font.family);
  j.Number("size", w.font.pixelSize);
  j.Flag("bold", w.font.bold);
  j.Flag("underline", w.font.underline);
  j.Color("color", w.color);
  j.Color("background", w.background);
  j.Flag("hidden", c ? !c->Visible() : !w.visible);
  j.Flag("disabled", c ? !c->Enabled() : !w.enabled);
  j.Flag("hand", w.handCursor);
  j.Flag("help", w.helpCursor);
  j.Text("picture", w.picture);
  j.Flag("wrap", w.wordWrap);
  j.Flag("border", w.border);
  j.Flag("centred", w.centred);
  j.Flag("right", w.rightAligned);
  // What a screen reader hears, as on the desktop.
  const std::string caption = c ? c->Caption() : w.caption;
  if (OfferedToScreenReaders(table, w)) {
    j.Text("spoken", SpokenName(table, w, caption));
    const std::string said = SpokenDescription(table, w);
    if (!said.empty() && said != SpokenName(table, w, caption)) j.Text("description", said);
  } else {
    j.Flag("unspoken", true);
  }
  j.Text("labelledBy", w.labelledBy);
  j.Flag("decoration", w.decoration);
  j.Flag("figure", w.figure);
  j.Flag("dialogText", ReadWithItsDialog(table, w, c));
  // The game's view of the control, resolved: the page draws it as it says
  // (the text its caption shows, line breaks resolved). What is announced
  // the page is told as it happens (web/screen_bridge.h).
  const TControlView view = ViewOf(table, w, c);
  j.Text("text", view.text);
  j.Number("rgb", view.color);
  j.Flag("focusable", view.takesFocus);
  j.Text("press", PressWayName(view.press));
  j.Flag("showsOnMove", view.showsOnMove);
  if (!view.accessKey.empty()) j.Text("accessKey", view.accessKey);
  j.Text("role", SpokenRoleName(view.role));
  j.Text("cursor", CursorName(view.cursor));
  if (c) {
    j.Flag("bound", true);
    j.Flag("pressable", c->OnClick != nullptr || c->OnMouseDown != nullptr);
    j.Text("fontcolor", ColorName(static_cast<int64_t>(c->Color())));
    j.Number("position", c->Position());
    j.Number("value", c->Value());
  }
  out += '}';
}

}  // namespace

std::string WindowJson(const TFormSpec& table, const TWindow& window) {
  std::string out = "{";
  TJson j(out);
  j.Text("name", table.name);
  j.Text("caption", table.caption);
  j.Number("width", table.width);
  j.Number("height", table.height);
  j.Flag("borderless", table.borderless);
  j.Flag("framed", window.Framed());
  j.Color("background", table.background);
  j.Text("defaultButton", table.defaultButton);
  j.Text("cancelButton", table.cancelButton);
  j.Flag("dialog", table.dialog);
  j.Flag("shown", window.Visible());
  j.Key("tabOrder");
  out += '[';
  for (size_t i = 0; i < table.tabOrder.size(); ++i) {
    if (i) out += ',';
    AppendJsonString(out, table.tabOrder[i]);
  }
  out += ']';
  j.Key("rows");
  out += '[';
  bool first = true;
  for (const TWidgetSpec& w : table.widgets) {
    if (!first) out += ',';
    first = false;
    Row(out, table, w, window.Find(w.name));
  }
  out += "]}";
  return out;
}
