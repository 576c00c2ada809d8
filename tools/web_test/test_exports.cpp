// The one call of the page's test build: the lines of a scenario file to
// play. Only the test build has it.
#include <emscripten.h>

#include <string>

#include "core/hex.h"
#include "web_test/test_play.h"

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

}  // extern "C"
