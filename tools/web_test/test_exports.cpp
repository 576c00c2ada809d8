// The calls of the page's test build: the lines of a scenario file to play,
// and three readings of the game between them. Only the test build has them.
#include <emscripten.h>

#include <string>

#include "app/game.h"
#include "core/hex.h"
#include "model/registry.h"
#include "scenario/script_text.h"
#include "sim/views_json.h"
#include "web/exports.h"
#include "web/screen_bridge.h"
#include "web_test/test_play.h"

namespace {

std::string answer;  // what the last reading returns to the page

TGame* RunningGame() {
  TPageSession* session = PageSession();
  return session ? session->game.get() : nullptr;
}

}  // namespace

extern "C" {

// name: how the lines printed name the file; hex: the file's bytes, as
// they are; more: where they end, more lines may come in a later call.
// The first call starts the program. Returns 0, or -1 when hex is malformed.
EMSCRIPTEN_KEEPALIVE int kv_test_play(const char* name, const char* hex, int more) {
  auto bytes = ParseHex(hex);
  if (!bytes) return -1;
  TTestPlay& play = TestPlay();
  if (!play.asked) {
    play.asked = true;
    play.name = name;
    play.commands.SetMore(more != 0);
  }
  play.commands.Feed(std::move(*bytes));
  play.pending = true;
  return 0;
}

// A registry path's value as a scenario file writes it; empty where the
// path is unknown or the game not running.
EMSCRIPTEN_KEEPALIVE const char* kv_test_read(const char* path) {
  TGame* game = RunningGame();
  auto ref = game ? ResolvePath(*game, path) : std::nullopt;
  answer = ref ? FormatValue(ref->type, ref->get()) : std::string();
  return answer.c_str();
}

// The topmost window shown modally, or "none".
EMSCRIPTEN_KEEPALIVE const char* kv_test_modal() {
  TGame* game = RunningGame();
  TWindow* top = game ? game->Modals.TopModalWindow() : nullptr;
  answer = top ? top->Name() : "none";
  return answer.c_str();
}

// Every control's view of every window as the game holds it
// (sim/views_json.h), or "{}" before the game runs. The page is brought up
// to date with it: what a hidden window holds back is on its elements, to
// be read beside this.
EMSCRIPTEN_KEEPALIVE const char* kv_test_views() {
  TGame* game = RunningGame();
  BringPageUpToDate();
  answer = game ? ViewsJson(*game) : "{}";
  return answer.c_str();
}

}  // extern "C"
