/*
 * Carries the C++ side's calls over to JavaScript. Each function in namespace page reduces its
 * windows and controls to their names and its strings to C strings, and a JavaScript stub decodes
 * them and calls kvScreen; only the clock is read from the browser itself. Each call returns once
 * its JavaScript has run, except the sleep, which suspends the C++ stack until a timer or the page
 * wakes it.
 */
#include "web/page.h"

#include <emscripten.h>

#include "core/control.h"

// clang-format off
EM_JS(void, kv_page_changed, (const char* window, const char* control, int prop, int32_t value, const char* text), {
  kvScreen.changed(UTF8ToString(window), UTF8ToString(control), prop, value, UTF8ToString(text));
});
EM_JS(void, kv_page_caption, (const char* window, const char* control, const char* caption, const char* shown, const char* spoken), {
  kvScreen.caption(UTF8ToString(window), UTF8ToString(control), UTF8ToString(caption), UTF8ToString(shown), UTF8ToString(spoken));
});
EM_JS(void, kv_page_description, (const char* window, const char* control, const char* description, const char* shown), {
  kvScreen.description(UTF8ToString(window), UTF8ToString(control), UTF8ToString(description), UTF8ToString(shown));
});
EM_JS(void, kv_page_shown, (const char* window, int shown), {
  kvScreen.windowShown(UTF8ToString(window), !!shown);
});
EM_JS(void, kv_page_modal, (const char* window, int depth), {
  kvScreen.windowModal(UTF8ToString(window), depth);
});
EM_JS(void, kv_page_open_box, (int id, int kind, const char* text, const char* title, int owned), {
  kvScreen.openBox(id, kind, UTF8ToString(text), UTF8ToString(title), !!owned);
});
EM_JS(void, kv_page_close_box, (int id), { kvScreen.closeBox(id); });
EM_JS(void, kv_page_ended, (), { kvScreen.ended(); });
EM_JS(void, kv_page_settled, (), { kvScreen.asleep(); });
EM_JS(void, kv_page_minimise, (), { kvScreen.minimise(); });
EM_JS(void, kv_page_say, (const char* text), { kvScreen.say(UTF8ToString(text)); });
EM_JS(void, kv_page_drag, (), { kvScreen.startDrag(); });
EM_JS(double, kv_page_now, (), { return performance.now(); });
EM_ASYNC_JS(void, kv_page_sleep, (double ms), {
  await new Promise(function(resolve) {
    // A negative ms starts no timer, so only wakeUp ends the sleep, and its clearTimeout(0) does
    // nothing. Zero still goes through a timer, which hands control back to the browser.
    var timer = ms >= 0 ? setTimeout(resolve, ms) : 0;
    // Set before asleep() is called, so that whatever asleep() sets going already finds a way to
    // end the sleep.
    kvScreen.wakeUp = function() { clearTimeout(timer); resolve(); };
    kvScreen.asleep();
  });
  kvScreen.wakeUp = null;
});
// clang-format on

namespace page {

void ControlChanged(const TWindow& window, const TControl& control, int prop, int32_t value,
                    const std::string& text) {
  kv_page_changed(window.Name().c_str(), control.Name().c_str(), prop, value, text.c_str());
}
void CaptionChanged(const TWindow& window, const TControl& control, const std::string& caption,
                    const std::string& shown, const std::string& spoken) {
  kv_page_caption(window.Name().c_str(), control.Name().c_str(), caption.c_str(), shown.c_str(),
                  spoken.c_str());
}
void DescriptionChanged(const TWindow& window, const TControl& control,
                        const std::string& description, const std::string& shown) {
  kv_page_description(window.Name().c_str(), control.Name().c_str(), description.c_str(),
                      shown.c_str());
}
void WindowShown(const TWindow& window, bool shown) { kv_page_shown(window.Name().c_str(), shown); }
// Depth 0 ends the modal state: ShowModal sends 1 for the first window, 2 for one opened over it,
// and 0 as each returns.
void WindowModal(const TWindow& window, int depth) { kv_page_modal(window.Name().c_str(), depth); }
void OpenBox(int id, int kind, const std::string& text, const std::string& title, bool owned) {
  kv_page_open_box(id, kind, text.c_str(), title.c_str(), owned);
}
// An answered box is closed twice under the same id, by Deliver on the answer and by RunBox once
// its loop returns, so closeBox has to accept an id already closed.
void CloseBox(int id) { kv_page_close_box(id); }
void Ended() { kv_page_ended(); }
void Settled() { kv_page_settled(); }
void Minimise() { kv_page_minimise(); }
void Say(const std::string& text) { kv_page_say(text.c_str()); }
void StartWindowDrag() { kv_page_drag(); }
double Now() { return kv_page_now(); }
void Sleep(double ms) { kv_page_sleep(ms); }

}  // namespace page
