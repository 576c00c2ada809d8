#include "web/screen_bridge.h"

#include <emscripten.h>

#include "core/control.h"
#include "input/control_view.h"
#include "model/registry.h"
#include "model/spoken_names.h"
#include "web/page.h"
#include "web/window_json.h"

// clang-format off
EM_JS(void, kv_page_build, (const char* json), { kvScreen.build(JSON.parse(UTF8ToString(json))); });
EM_JS(void, kv_page_named, (const char* window, const char* control, const char* name), {
  kvScreen.named(UTF8ToString(window), UTF8ToString(control), UTF8ToString(name));
});
EM_JS(void, kv_page_remove, (const char* window), { kvScreen.remove(UTF8ToString(window)); });
// clang-format on

void ShowInPage(const TFormSpec& table, TWindow& window) {
  kv_page_build(WindowJson(table, window).c_str());
  window.SetChangeListener([&window, &table](TControl& c, Prop p) {
    int32_t value = 0;
    std::string text;
    switch (p) {
      case Prop::Visible: value = c.Visible(); break;
      case Prop::Enabled: value = c.Enabled(); break;
      case Prop::Caption:
        text = c.Caption();
        for (const TWidgetSpec& row : table.widgets)
          if (c.Name() == row.name && OfferedToScreenReaders(table, row))
            kv_page_named(window.Name().c_str(), c.Name().c_str(),
                          SpokenName(table, row, text).c_str());
        break;
      case Prop::Left: value = c.Left(); break;
      case Prop::Top: value = c.Top(); break;
      case Prop::FontColor:
        // The colour as the view resolves it, with its name for the tests.
        for (const TWidgetSpec& row : table.widgets)
          if (c.Name() == row.name) value = static_cast<int32_t>(TextColor(row, c.Color()));
        text = ColorName(static_cast<int64_t>(c.Color()));
        break;
      case Prop::Position: value = c.Position(); break;
      case Prop::Value: value = c.Value(); break;
    }
    page::ControlChanged(window, c, static_cast<int>(p), value, text);
  });
  window.AddVisibilityListener([&window](bool on) { page::WindowShown(window, on); });
}

void RemoveFromPage(TWindow& window) {
  window.SetChangeListener(nullptr);
  kv_page_remove(window.Name().c_str());
}
