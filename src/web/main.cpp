// The game in a browser: the program's start-up and its loop, on the page's
// timer (or on virtual time in the page's test mode), and the calls the page
// makes into the game (web/exports.cpp).
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "app/start_up.h"
#include "model/frm_main.h"
#include "model/frm_zast.h"
#include "model/window_tables.h"
#include "persistence/save_file.h"
#include "shell/splash.h"
#include "sim/scripted_platform.h"
#include "web/exports.h"
#include "web/page.h"
#include "web/page_save.h"
#include "web/screen_bridge.h"
#include "web/web_media.h"
#include "web/web_platform.h"

namespace {

void RunSplash(TWebPlatform& platform) {
  TfrmZast splash;
  splash::Bind(splash);
  ShowInPage(SplashFormSpec(), splash);
  platform.SetSideTimer(splash.Timer1.Interval(), [&splash] { splash.Timer1.Tick(); });
  platform.ShowModal(splash);
  platform.SetSideTimer(0, nullptr);
  RemoveFromPage(splash);
}

std::unique_ptr<TGame> Start(TWebPlatform& platform, bool virtualTime) {
  TStartUpHooks hooks;
  hooks.clocksStart = [&platform](TGame& game) {
    platform.Attach(&game);
    ShowInPage(MainFormSpec(), *game.frmMain);
  };
  if (!virtualTime) hooks.splash = [&platform](TGame&) { RunSplash(platform); };
  auto game = StartGame(platform, hooks);
  for (const TGameModel::TWindowEntry& entry : game->WindowEntries())
    if (entry.window != game->frmMain.get()) ShowInPage(entry.table(), *entry.window);
  return game;
}

}  // namespace

int RunProgram();

// clang-format off
EM_JS(int, kv_page_test_mode, (), { return kvScreen.testMode ? 1 : 0; });
// clang-format on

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

int RunProgram() {
  const bool virtualTime = kv_page_test_mode();
  // Both stay for the page's lifetime: once the program has ended the page
  // shows its closing screen, and in the test mode the test still reads the
  // ended game, as the driver reads it after the program was asked to end.
  auto& platform = *new TWebPlatform(virtualTime);
  auto& session = *new TPageSession{platform};
  if (virtualTime) {
    // The test says how the program starts, as a scenario file's first line.
    while (!session.startAsked) page::Sleep(-1);
    auto media = std::make_unique<TScriptedMedia>(platform);
    media->missing = session.musicMissing;
    session.media = media.get();
    platform.SetMedia(std::move(media));
    platform.CloseBoxesAtOnce(true);
    platform.SetSaves(std::make_unique<TSaveFileStore>(kSaveFileName));
  } else {
    platform.SetMedia(std::make_unique<TWebMedia>());
    platform.SetSaves(std::make_unique<TPageSaveStore>());
  }
  session.game = Start(platform, virtualTime);
  platform.CloseBoxesAtOnce(false);
  platform.RunUntil([] { return false; });
  // Every loop has unwound: the ended game is settled for good.
  session.unwound = true;
  page::Settled();
  return 0;
}
