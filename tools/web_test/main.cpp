// The page's test build: the same page and program as the players', started
// as the headless driver starts a scenario file, on virtual time, without the
// splash, with a silent tune and the save in the working folder; and the
// test's calls (web_test/test_exports.cpp). tests/web loads it from beside
// the site (build/web-test); no player's page carries any of it.
#include <cstdio>
#include <exception>
#include <memory>

#include "persistence/save_file.h"
#include "sim/scripted_platform.h"
#include "web/exports.h"
#include "web/page.h"
#include "web/page_start.h"
#include "web/web_platform.h"
#include "web_test/test_start.h"

TTestStart& TestStart() {
  static TTestStart start;
  return start;
}

namespace {

int RunProgram() {
  // Both stay for the page's lifetime: the test still reads the ended game,
  // as the driver reads it after the program was asked to end.
  auto& platform = *new TWebPlatform(true);
  auto& session = *new TPageSession{platform};
  TTestStart& start = TestStart();
  while (!start.asked) page::Sleep(-1);
  auto media = std::make_unique<TScriptedMedia>(platform);
  media->missing = start.musicMissing;
  start.media = media.get();
  platform.SetMedia(std::move(media));
  platform.SetSaves(std::make_unique<TSaveFileStore>(kSaveFileName));
  // A box of the start-up (the music's error) is closed before the test's
  // first line.
  platform.CloseBoxesAtOnce(true);
  session.game = StartInPage(platform, false);
  platform.CloseBoxesAtOnce(false);
  RunPageUntilEnded();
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
