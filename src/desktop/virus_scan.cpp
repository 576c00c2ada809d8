// The antivirus scan and the five minutes an unremoved virus leaves.
#include "core/platform.h"
#include "core/wrap.h"
#include "desktop/desktop.h"
#include "model/frm_main.h"
#include "model/game_model.h"

namespace {
// The message keeps its "/n" as the game has always shown it.
const char* const kVirusWon =
    "Работая в интернете, вы нахватались виросов/nНезабывайте проверять свой компьютер...";
constexpr int32_t kRemovalMoodCost = 15;
constexpr int32_t kVirusInterval = 1000;       // one step of the scan's bar
constexpr int32_t kVirusWarInterval = 300000;  // five minutes
}  // namespace

namespace desktop {

void BindVirusScan(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  f.Image17.OnClick = [&game] { Image17Click(game); };
  f.Label16.OnClick = [&game] { Label16Click(game); };
  f.Timers.Virus.SetInterval(kVirusInterval);
  f.Timers.Virus.SetHandler([&game] { VirusTimer(game); });
  f.Timers.VirusWar.SetInterval(kVirusWarInterval);
  f.Timers.VirusWar.SetHandler([&game] { VirusWarTimer(game); });
}

void Image17Click(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  OpenWindow(f, f.Panel1, 110, 75);
  f.Timers.Virus.SetEnabled(true);
  f.ProgressBar1.SetPosition(0);
  f.Label17.SetVisible(false);
  f.Label54.SetVisible(false);
}

// Closing the window leaves a running scan going, unseen.
void Label16Click(TGameModel& game) { game.frmMain->Panel1.SetVisible(false); }

void VirusTimer(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  TGameState& s = game.GameState;
  f.ProgressBar1.SetPosition(wrap::Add(f.ProgressBar1.Position(), 1));
  if (f.ProgressBar1.Position() < 100) return;
  f.Timers.Virus.SetEnabled(false);
  if (s.Infected != 0) {
    f.Label17.SetVisible(true);
    s.Mood = wrap::Sub(s.Mood, kRemovalMoodCost);
    s.Infected = 0;
  } else {
    f.Label54.SetVisible(true);
  }
}

void VirusWarTimer(TGameModel& game) {
  game.Platform.ShowMessage(kVirusWon);
  game.GameOver();
  game.frmMain->Timers.VirusWar.SetEnabled(false);
}

}  // namespace desktop
