// The antivirus scan and the five minutes an unremoved virus leaves.
#include "model/frm_main.h"
#include "model/game_model.h"
#include "core/platform.h"
#include "core/wrap.h"

namespace {
// The message keeps its "/n" as the game has always shown it.
const char* const kVirusWon =
    "Работая в интернете, вы нахватались виросов/nНезабывайте проверять свой компьютер...";
constexpr int32_t kRemovalMoodCost = 15;
}  // namespace

void TfrmMain::Image17Click() {
  HideDesktopWindows();
  Panel1.SetLeft(110);
  Panel1.SetTop(75);
  Panel1.SetVisible(true);
  Timers.Virus.SetEnabled(true);
  ProgressBar1.SetPosition(0);
  Label17.SetVisible(false);
  Label54.SetVisible(false);
}

// Closing the window leaves a running scan going, unseen.
void TfrmMain::Label16Click() { Panel1.SetVisible(false); }

void TfrmMain::VirusTimer() {
  TGameState& s = game_.GameState;
  ProgressBar1.SetPosition(wrap::Add(ProgressBar1.Position(), 1));
  if (ProgressBar1.Position() < 100) return;
  Timers.Virus.SetEnabled(false);
  if (s.Infected != 0) {
    Label17.SetVisible(true);
    s.Mood = wrap::Sub(s.Mood, kRemovalMoodCost);
    s.Infected = 0;
  } else {
    Label54.SetVisible(true);
  }
}

void TfrmMain::VirusWarTimer() {
  game_.Platform.ShowMessage(kVirusWon);
  game_.GameOver();
  Timers.VirusWar.SetEnabled(false);
}
