#include "app/start_up.h"

#include <exception>

#include "core/platform.h"
#include "model/frm_main.h"

std::unique_ptr<TGame> StartGame(IPlatform& platform, const TStartUpHooks& hooks) {
  auto game = std::make_unique<TGame>(platform);
  if (hooks.clocksStart) hooks.clocksStart(*game);
  if (hooks.splash) hooks.splash(*game);
  try {
    game->PlayMusic();
  } catch (const std::exception& e) {
    game->Platform.ShowError(e.what());
  }
  game->frmMain->SetVisible(true);
  game->CreateWindows();
  return game;
}
