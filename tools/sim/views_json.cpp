/*
 * Appends everything to one string: each widget row of each window's table becomes a key and an
 * object whose fields come in a fixed order, so equal views give equal text.
 */
#include "sim/views_json.h"

#include <string_view>

#include "core/json_text.h"
#include "input/control_view.h"
#include "model/game_model.h"

namespace {

void View(std::string& out, WidgetKind kind, const TControlView& v) {
  // Only the value is escaped, so keys must be plain literals; each field leaves a trailing comma.
  const auto text = [&](const char* key, std::string_view value) {
    out += '"', out += key, out += "\":";
    AppendJsonString(out, value);
    out += ',';
  };
  // The number goes in unquoted, so it must already be valid JSON, as digits or true and false
  // are.
  const auto value = [&](const char* key, const std::string& number) {
    out += '"', out += key, out += "\":", out += number, out += ',';
  };
  const auto flag = [&](const char* key, bool on) { value(key, on ? "true" : "false"); };
  out += '{';
  text("kind", WidgetKindName(kind));
  text("text", v.text);
  value("color", std::to_string(v.color));
  flag("shown", v.shown);
  flag("enabled", v.enabled);
  flag("takesFocus", v.takesFocus);
  text("press", PressWayName(v.press));
  flag("showsOnMove", v.showsOnMove);
  text("accessKey", v.accessKey);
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
  // Overwrites the last field's comma: {"top":3,"value":0, ends as {"top":3,"value":0}.
  out.back() = '}';
}

}  // namespace

std::string ViewsJson(const TGameModel& game) {
  std::string out = "{";
  for (const TGameModel::TWindowEntry& entry : game.WindowEntries())
    for (const TWidgetSpec& row : entry.table().widgets) {
      // A length above 1 means an entry already follows the opening brace, so the first gets no
      // comma.
      if (out.size() > 1) out += ',';
      AppendJsonString(out, entry.window->Name() + "." + row.name);
      out += ':';
      View(out, row.kind, ViewOf(entry.table(), row, entry.window->Find(row.name)));
    }
  return out + "}";
}
