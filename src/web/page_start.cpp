/*
 * Brings the game up in the page and runs it to its end. The start-up hooks attach the game to the
 * platform, build the main window and run the splash if asked for; the remaining windows follow
 * once StartGame returns.
 */
#include "web/page_start.h"

#include "app/start_up.h"
#include "model/frm_main.h"
#include "model/frm_zast.h"
#include "model/window_tables.h"
#include "shell/splash.h"
#include "web/exports.h"
#include "web/page.h"
#include "web/screen_bridge.h"
#include "web/web_platform.h"

namespace {

void RunSplash(TWebPlatform& platform) {
  TfrmZast splash;
  splash::Bind(splash);
  ShowInPage(SplashFormSpec(), splash);
  platform.SetSideTimer(splash.Timer1.Interval(), [&splash] { splash.Timer1.Tick(); });
  platform.ShowModal(splash);
  // The tick refers to the local splash, so it must be gone before the splash is.
  platform.SetSideTimer(0, nullptr);
  RemoveFromPage(splash);
}

}  // namespace

std::unique_ptr<TGame> StartInPage(TWebPlatform& platform, bool withSplash) {
  TStartUpHooks hooks;
  hooks.clocksStart = [&platform](TGame& game) {
    platform.Attach(&game);
    ShowInPage(MainFormSpec(), *game.frmMain);
  };
  if (withSplash) hooks.splash = [&platform](TGame&) { RunSplash(platform); };
  auto game = StartGame(platform, hooks);
  // The main window was built in clocksStart; showing it again would remove and rebuild it.
  for (const TGameModel::TWindowEntry& entry : game->WindowEntries())
    if (entry.window != game->frmMain.get()) ShowInPage(entry.table(), *entry.window);
  return game;
}

void RunPageUntilEnded() {
  TPageSession& session = *PageSession();
  session.platform.RunUntil([] { return false; });
  // Every loop has unwound: the ended game is settled for good.
  page::Settled();
}
