#include "sim/virtual_start.h"

#include "app/start_up.h"
#include "model/frm_main.h"
#include "sim/scripted_platform.h"

std::unique_ptr<TGame> StartOnVirtualTime(TScriptedPlatform& platform) {
  TStartUpHooks hooks;
  hooks.clocksStart = [&platform](TGame& game) { platform.SetFrontDoor(&game.Input); };
  return StartGame(platform, hooks);
}
