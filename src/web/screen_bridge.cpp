#include "web/screen_bridge.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/control.h"
#include "input/announcements.h"
#include "input/control_view.h"
#include "model/registry.h"
#include "model/spoken_names.h"
#include "web/page.h"
#include "web/window_json.h"

// clang-format off
EM_JS(void, kv_page_build, (const char* json), { kvScreen.build(JSON.parse(UTF8ToString(json))); });
EM_JS(void, kv_page_remove, (const char* window), { kvScreen.remove(UTF8ToString(window)); });
// clang-format on

namespace {

// A window as the page has it.
class TPageWindow {
 public:
  TPageWindow(const TFormSpec& table, TWindow& window)
      : table_(table), window_(window), told_(table, window) {
    for (const TWidgetSpec& row : table.widgets)
      if (const TControl* c = window.Find(row.name)) rows_.emplace(c, &row);
    window.SetChangeListener([this](TControl& c, Prop p) { Changed(c, p); });
    shownListener_ = window.AddVisibilityListener([this](bool on) {
      if (on) SendHeld();
      page::WindowShown(window_, on);
    });
  }
  ~TPageWindow() {
    window_.SetChangeListener(nullptr);
    window_.RemoveVisibilityListener(shownListener_);
  }
  TPageWindow(const TPageWindow&) = delete;
  TPageWindow& operator=(const TPageWindow&) = delete;

  const TWindow& Window() const { return window_; }
  const TFormSpec& Table() const { return table_; }

  void SayWhatCameIntoSight() {
    if (const auto said = told_.Settled()) page::Say(*said);
  }

  // The player's focus on c, given by `focus`: each caption it changes is
  // what a focus shows in this window from then on, and c's description
  // tells those that show something now, where c shows something on a move
  // (a shop's item; not its Ok).
  void FocusShowing(const TControl& c, const std::function<void()>& focus) {
    focusing_ = true;
    focus();
    focusing_ = false;
    const auto row = rows_.find(&c);
    if (!c.OnMouseMove || row == rows_.end() || !OfferedToScreenReaders(table_, *row->second))
      return;
    std::vector<std::string> shown;
    for (const TControl* s : shownOnFocus_)
      if (s != &c && s->Showing() && !s->Caption().empty())
        shown.push_back(SpokenName(table_, *rows_.at(s), s->Caption()));
    if (shown.empty()) return;
    std::string joined;
    for (const std::string& part : shown) joined += (joined.empty() ? "" : ". ") + part;
    page::DescriptionChanged(window_, c, SpokenDescription(table_, *row->second, shown), joined);
  }

  // Each property held back, as it stands now.
  void SendHeld() {
    for (const auto& [c, p] : std::exchange(held_, {})) Send(*c, p);
  }

 private:
  void Changed(TControl& c, Prop p) {
    if (focusing_ && p == Prop::Caption && rows_.contains(&c) &&
        std::find(shownOnFocus_.begin(), shownOnFocus_.end(), &c) == shownOnFocus_.end())
      shownOnFocus_.push_back(&c);
    // The announcements follow every change, seen or not: a text that grows
    // while its window is closed is not news when it opens.
    if (const auto said = told_.Changed(c, p)) page::Say(*said);
    if (window_.Visible()) return Send(c, p);
    const std::pair<const TControl*, Prop> change{&c, p};
    if (std::find(held_.begin(), held_.end(), change) == held_.end()) held_.push_back(change);
  }

  void Send(const TControl& c, Prop p) {
    const auto row = rows_.find(&c);
    if (row == rows_.end()) return;
    int32_t value = 0;
    std::string text;
    switch (p) {
      case Prop::Visible: value = c.Visible(); break;
      case Prop::Enabled: value = c.Enabled(); break;
      case Prop::Caption: {
        // The caption as the model holds it, as it shows and as it is heard.
        const TControlView view = ViewOf(table_, *row->second, &c);
        return page::CaptionChanged(window_, c, c.Caption(), view.text, view.spokenName);
      }
      case Prop::Left: value = c.Left(); break;
      case Prop::Top: value = c.Top(); break;
      case Prop::FontColor:
        // The colour as the view resolves it, with its name for the tests.
        value = static_cast<int32_t>(TextColor(*row->second, c.Color()));
        text = ColorName(static_cast<int64_t>(c.Color()));
        break;
      case Prop::Position: value = c.Position(); break;
      case Prop::Value: value = c.Value(); break;
    }
    page::ControlChanged(window_, c, static_cast<int>(p), value, text);
  }

  const TFormSpec& table_;
  TWindow& window_;
  TAnnouncements told_;
  std::unordered_map<const TControl*, const TWidgetSpec*> rows_;
  std::vector<std::pair<const TControl*, Prop>> held_;  // each once, in the order changed
  int shownListener_ = 0;
  bool focusing_ = false;
  std::vector<const TControl*> shownOnFocus_;  // captions a focus has changed, in that order
};

std::vector<std::unique_ptr<TPageWindow>>& InPage() {
  static std::vector<std::unique_ptr<TPageWindow>> windows;
  return windows;
}

}  // namespace

void ShowInPage(const TFormSpec& table, TWindow& window) {
  RemoveFromPage(window);
  kv_page_build(WindowJson(table, window).c_str());
  InPage().push_back(std::make_unique<TPageWindow>(table, window));
}

void RemoveFromPage(TWindow& window) {
  auto& windows = InPage();
  const auto it = std::find_if(windows.begin(), windows.end(),
                               [&](const auto& w) { return &w->Window() == &window; });
  if (it == windows.end()) return;
  windows.erase(it);
  kv_page_remove(window.Name().c_str());
}

void TellWhatCameIntoSight() {
  for (const auto& w : InPage()) w->SayWhatCameIntoSight();
}

void BringPageUpToDate() {
  for (const auto& w : InPage()) w->SendHeld();
}

std::string FiguresKeySays(const TWindow& main, const TWindow* window) {
  const TPageWindow* mainShown = nullptr;
  const TPageWindow* over = nullptr;
  for (const auto& w : InPage()) {
    if (&w->Window() == &main) mainShown = w.get();
    if (&w->Window() == window) over = w.get();
  }
  if (!mainShown) return {};
  return FiguresKeySays(mainShown->Table(), main, over ? &over->Table() : nullptr,
                        over ? &over->Window() : nullptr);
}

void FocusShowing(TWindow& window, TControl& control, const std::function<void()>& focus) {
  for (const auto& w : InPage())
    if (&w->Window() == &window) return w->FocusShowing(control, focus);
  focus();
}
