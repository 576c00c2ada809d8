// The calls the page makes into the game: the player's input, in the order
// it came. Every call returns at once: input is queued for the game's own
// loop.
#include "web/exports.h"

#include <emscripten.h>

#include "web/web_platform.h"

namespace {

TPageSession* session = nullptr;

}  // namespace

TPageSession::TPageSession(TWebPlatform& p) : platform(p) { session = this; }

TPageSession* PageSession() { return session; }

extern "C" {

// The player did something. kind: TPageEvent::Kind. Returns 0, or -1 when
// the window or control is unknown (or the game not running yet).
EMSCRIPTEN_KEEPALIVE int kv_post(int kind, const char* window, const char* control, int number,
                                 int flag, const char* text) {
  if (!session) return -1;
  TPageEvent e;
  e.kind = static_cast<TPageEvent::Kind>(kind);
  e.number = number;
  e.flag = flag != 0;
  e.text = text ? text : "";
  // Time passes only on the page's own clock: a wait is the test build's.
  if (e.kind == TPageEvent::Kind::Wait) return -1;
  if (e.kind != TPageEvent::Kind::Answer) {
    if (!session->game) return -1;
    e.window = session->game->FindWindow(window ? window : "");
    if (!e.window) return -1;
    if (control && *control) {
      e.control = e.window->Find(control);
      if (!e.control) return -1;
    }
    const bool needsControl =
        e.kind != TPageEvent::Kind::MoveWindow && e.kind != TPageEvent::Kind::Key &&
        e.kind != TPageEvent::Kind::Close && e.kind != TPageEvent::Kind::Figures;
    if (needsControl && !e.control) return -1;
  }
  session->platform.Post(std::move(e));
  return 0;
}

}  // extern "C"
