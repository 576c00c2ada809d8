// The page's test build: the same page and program as the players', which
// plays a scenario file given by the test (kvarnus.test.play) as the
// headless driver plays one: on virtual time, without the splash, with a
// silent tune and the save in the working folder. The file's events go to
// the page as real DOM events (page_side.cpp). tests/web loads it from
// beside the site (build/web-test); no player's page carries any of it.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <sstream>

#include "scenario/scenario_player.h"
#include "web/exports.h"
#include "web/page.h"
#include "web/web_platform.h"
#include "web_test/page_side.h"
#include "web_test/test_play.h"

// clang-format off
EM_JS(void, kv_test_report, (const char* out, const char* err, int passed, int failed, int error, int finished), {
  kvTestPage.report(UTF8ToString(out), UTF8ToString(err), passed, failed, !!error, !!finished);
});
// clang-format on

TTestPlay& TestPlay() {
  static TTestPlay play;
  return play;
}

namespace {

int RunProgram() {
  // Both stay for the page's lifetime: the test still looks at the ended
  // game once the file has run.
  auto& platform = *new TWebPlatform(true);
  auto& session = *new TPageSession{platform};
  TTestPlay& play = TestPlay();
  while (!play.asked) page::Sleep(-1);
  std::ostringstream out, err;
  TPageSide side(session, play.commands);
  TScenarioPlayer player(play.name, play.commands, side, out, err);
  TScenarioResult told;  // what the reports before have said
  const auto report = [&](bool finished) {
    const TScenarioResult& r = player.Result();
    kv_test_report(out.str().c_str(), err.str().c_str(), r.passed - told.passed,
                   r.failed - told.failed, r.error, finished);
    out.str({});
    err.str({});
    told = r;
    play.pending = false;
  };
  side.SetStarved([&] {
    if (play.pending) report(false);
  });
  player.Run();
  report(true);
  return 0;
}

}  // namespace

int main() {
  try {
    return RunProgram();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvarnus: %s\n", e.what());
    return 1;
  }
}
