// The game in a browser: the program's start-up and its loop on the page's
// timer, and the calls the page makes into the game (web/exports.cpp).
#include <cstdio>
#include <exception>
#include <memory>

#include "web/exports.h"
#include "web/page_save.h"
#include "web/page_start.h"
#include "web/web_media.h"
#include "web/web_platform.h"

namespace {

int RunProgram() {
  // Both stay for the page's lifetime: once the program has ended the page
  // shows its closing screen.
  auto& platform = *new TWebPlatform(false);
  auto& session = *new TPageSession{platform};
  platform.SetMedia(std::make_unique<TWebMedia>());
  platform.SetSaves(std::make_unique<TPageSaveStore>());
  session.game = StartInPage(platform, true);
  RunPageUntilEnded();
  return 0;
}

}  // namespace

int main() {
  try {
    return RunProgram();
  } catch (const std::exception& e) {
    // Nothing of the game's own gets here: its handlers' errors go to the
    // error box. What does is a fault of the page, said where it can be read.
    std::fprintf(stderr, "kvarnus: %s\n", e.what());
    return 1;
  }
}
