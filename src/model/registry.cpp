#include "model/registry.h"

#include <array>
#include <charconv>

#include "core/control.h"
#include "model/frm_main.h"
#include "model/game_fields.h"
#include "model/game_model.h"

namespace {

constexpr const char* kControlProps[] = {"visible", "enabled",   "caption",  "left",
                                         "top",     "fontcolor", "position", "value"};
constexpr std::array<const char*, 3> kColorNames = {"windowtext", "black", "red"};

ValueType ValueTypeOf(FieldType type) {
  switch (type) {
    case FieldType::Int32: return ValueType::Int32;
    case FieldType::Flag: return ValueType::Flag;
    case FieldType::Text: return ValueType::Text;
  }
  return ValueType::Int32;
}

TPropertyRef FieldRef(const TGameField& field, TFieldCell cell) {
  if (field.type == FieldType::Text)
    return {ValueType::Text,
            [cell] {
              return TValue{0, cell.Text()};
            },
            [cell](const TValue& x) { cell.SetText(x.text); }};
  return {ValueTypeOf(field.type),
          [cell] {
            return TValue{cell.Number(), {}};
          },
          [cell](const TValue& x) { cell.SetNumber(x.number); }};
}

TPropertyRef BoolRef(std::function<bool()> get, std::function<void(bool)> set) {
  return {ValueType::Flag,
          [get] {
            return TValue{get() ? 1 : 0, {}};
          },
          [set](const TValue& x) { set(x.number != 0); }};
}

TPropertyRef IntRef(std::function<int32_t()> get, std::function<void(int32_t)> set) {
  return {ValueType::Int32,
          [get] {
            return TValue{get(), {}};
          },
          [set](const TValue& x) { set(static_cast<int32_t>(x.number)); }};
}

// "Name[i]" with 1 <= i <= count: the number, or nullopt.
std::optional<int> ArrayIndex(std::string_view field, std::string_view name, int count) {
  if (field.size() < name.size() + 3 || field.substr(0, name.size()) != name ||
      field[name.size()] != '[' || field.back() != ']')
    return std::nullopt;
  std::string_view digits = field.substr(name.size() + 1, field.size() - name.size() - 2);
  int i = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
  if (ec != std::errc() || end != digits.data() + digits.size() || i < 1 || i > count)
    return std::nullopt;
  return i;
}

std::optional<TPropertyRef> ResolveState(TGameModel& game, std::string_view name) {
  for (const TGameField& f : GameFields()) {
    if (!f.numbered) {
      if (name == f.name) return FieldRef(f, CellOf(game, f, 0));
    } else if (auto i = ArrayIndex(name, f.name, f.count)) {
      return FieldRef(f, CellOf(game, f, *i - 1));
    }
  }
  return std::nullopt;
}

std::optional<TPropertyRef> ResolveControl(TControl& c, std::string_view prop) {
  if (prop == "visible")
    return BoolRef([&c] { return c.Visible(); }, [&c](bool v) { c.SetVisible(v); });
  if (prop == "enabled")
    return BoolRef([&c] { return c.Enabled(); }, [&c](bool v) { c.SetEnabled(v); });
  if (prop == "caption")
    return TPropertyRef{ValueType::Text,
                        [&c] {
                          return TValue{0, c.Caption()};
                        },
                        [&c](const TValue& x) { c.SetCaption(x.text); }};
  if (prop == "left") return IntRef([&c] { return c.Left(); }, [&c](int32_t v) { c.SetLeft(v); });
  if (prop == "top") return IntRef([&c] { return c.Top(); }, [&c](int32_t v) { c.SetTop(v); });
  if (prop == "position")
    return IntRef([&c] { return c.Position(); }, [&c](int32_t v) { c.SetPosition(v); });
  if (prop == "value")
    return IntRef([&c] { return c.Value(); }, [&c](int32_t v) { c.SetValue(v); });
  if (prop == "fontcolor")
    return TPropertyRef{ValueType::Color,
                        [&c] {
                          return TValue{static_cast<int64_t>(c.Color()), {}};
                        },
                        [&c](const TValue& x) { c.SetColor(static_cast<FontColor>(x.number)); }};
  return std::nullopt;
}

std::optional<TPropertyRef> ResolveClock(TClock& clock, std::string_view prop) {
  if (prop == "interval")
    return IntRef([&clock] { return clock.Interval(); },
                  [&clock](int32_t v) { clock.SetInterval(v); });
  if (prop == "enabled")
    return BoolRef([&clock] { return clock.Enabled(); }, [&clock](bool v) { clock.SetEnabled(v); });
  return std::nullopt;
}

// Splits "a.b.c" at its first dot.
std::pair<std::string_view, std::string_view> Head(std::string_view path) {
  size_t dot = path.find('.');
  if (dot == std::string_view::npos) return {path, {}};
  return {path.substr(0, dot), path.substr(dot + 1)};
}

}  // namespace

std::optional<TPropertyRef> ResolvePath(TGameModel& game, std::string_view path) {
  auto [head, rest] = Head(path);
  if (head == "GameState") return ResolveState(game, rest);
  if (head == "RandomState") {
    uint32_t* word = rest == "L"   ? &game.RandomState.L
                     : rest == "H" ? &game.RandomState.H
                                   : nullptr;
    if (!word) return std::nullopt;
    return TPropertyRef{ValueType::UInt32,
                        [word] {
                          return TValue{*word, {}};
                        },
                        [word](const TValue& x) { *word = static_cast<uint32_t>(x.number); }};
  }
  TWindow* window = game.FindWindow(head);
  if (!window) return std::nullopt;
  if (rest == "visible")
    return BoolRef([window] { return window->Visible(); },
                   [window](bool v) { window->SetVisible(v); });
  auto [name, prop] = Head(rest);
  if (name == "Timers" && window == game.frmMain.get()) {
    auto [clockName, clockProp] = Head(prop);
    TClock* clock = game.frmMain->Timers.Find(clockName);
    return clock ? ResolveClock(*clock, clockProp) : std::nullopt;
  }
  TControl* c = window->Find(name);
  if (!c || prop.find('.') != std::string_view::npos) return std::nullopt;
  return ResolveControl(*c, prop);
}

void ForEachPath(TGameModel& game, const std::function<void(const std::string&)>& visit) {
  const std::string state = "GameState.";
  for (FieldType type : {FieldType::Int32, FieldType::Flag, FieldType::Text})
    for (const TGameField& f : GameFields())
      if (!f.numbered && f.type == type) visit(state + f.name);
  for (const TGameField& f : GameFields())
    if (f.numbered)
      for (int i = 1; i <= f.count; ++i) visit(state + f.name + "[" + std::to_string(i) + "]");
  visit("RandomState.L");
  visit("RandomState.H");
  for (TWindow* w : game.Windows()) {
    visit(w->Name() + ".visible");
    for (TControl* c : w->Controls())
      for (const char* p : kControlProps) visit(w->Name() + "." + c->Name() + "." + p);
  }
  for (const auto& clock : game.frmMain->Timers.Clocks()) {
    visit("frmMain.Timers." + clock->Name() + ".interval");
    visit("frmMain.Timers." + clock->Name() + ".enabled");
  }
}

const char* ColorName(int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(kColorNames.size()) ? kColorNames[index] : "?";
}

std::optional<int64_t> ColorFromName(std::string_view name) {
  for (size_t i = 0; i < kColorNames.size(); ++i)
    if (name == kColorNames[i]) return static_cast<int64_t>(i);
  return std::nullopt;
}
