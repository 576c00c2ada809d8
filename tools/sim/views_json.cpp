#include "sim/views_json.h"

#include <cstdio>
#include <string_view>

#include "input/control_view.h"
#include "model/game_model.h"

namespace {

void Quoted(std::string& out, std::string_view s) {
  out += '"';
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      out += esc;
    } else {
      out += ch;
    }
  }
  out += '"';
}

const char* KindName(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Label: return "label";
    case WidgetKind::Button: return "button";
    case WidgetKind::PictureButton: return "picturebutton";
    case WidgetKind::Mark: return "mark";
    case WidgetKind::Panel: return "panel";
    case WidgetKind::Picture: return "picture";
    case WidgetKind::Gauge: return "gauge";
    case WidgetKind::ProgressBar: return "progressbar";
    case WidgetKind::StatusBar: return "statusbar";
    case WidgetKind::SpinEdit: return "spinedit";
  }
  return "label";
}

void View(std::string& out, WidgetKind kind, const TControlView& v) {
  const auto text = [&](const char* key, std::string_view value) {
    out += '"', out += key, out += "\":";
    Quoted(out, value);
    out += ',';
  };
  const auto value = [&](const char* key, const std::string& number) {
    out += '"', out += key, out += "\":", out += number, out += ',';
  };
  const auto flag = [&](const char* key, bool on) { value(key, on ? "true" : "false"); };
  out += '{';
  text("kind", KindName(kind));
  text("text", v.text);
  value("color", std::to_string(v.color));
  flag("shown", v.shown);
  flag("enabled", v.enabled);
  flag("takesFocus", v.takesFocus);
  text("press", PressWayName(v.press));
  text("role", SpokenRoleName(v.role));
  flag("spoken", v.spoken);
  text("spokenName", v.spokenName);
  text("description", v.description);
  text("cursor", CursorName(v.cursor));
  text("hint", v.hint);
  value("left", std::to_string(v.left));
  value("top", std::to_string(v.top));
  value("position", std::to_string(v.position));
  value("value", std::to_string(v.value));
  out.back() = '}';
}

}  // namespace

std::string ViewsJson(const TGameModel& game) {
  std::string out = "{";
  for (const TGameModel::TWindowEntry& entry : game.WindowEntries())
    for (const TWidgetSpec& row : entry.table().widgets) {
      if (out.size() > 1) out += ',';
      Quoted(out, entry.window->Name() + "." + row.name);
      out += ':';
      View(out, row.kind, ViewOf(entry.table(), row, entry.window->Find(row.name)));
    }
  return out + "}";
}
