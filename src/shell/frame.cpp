// The main window's frame: title-bar drag, close and minimise marks, the
// buttons that open the other windows, and the music clock.
#include "shell/frame.h"

#include "core/platform.h"
#include "model/frm_about.h"
#include "model/frm_bank.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "model/game_model.h"

namespace {
constexpr int32_t kSoundInterval = 1000;
}  // namespace

namespace frame {

void Bind(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  f.Label1.OnMouseDown = [&game](MouseButton b) { Label1MouseDown(game, b); };
  f.SpeedButton1.OnClick = [&game] { SpeedButton1Click(game); };
  f.SpeedButton2.OnClick = [&game] { SpeedButton2Click(game); };
  f.Help.OnClick = [&game] { HelpClick(game); };
  f.BitBtn1.OnClick = [&game] { BitBtn1Click(game); };
  f.BitBtn5.OnClick = [&game] { BitBtn5Click(game); };
  f.Timers.Sound.SetInterval(kSoundInterval);
  f.Timers.Sound.SetHandler([&game] { SoundTimer(game); });
}

void Label1MouseDown(TGameModel& game, MouseButton) { game.Platform.StartWindowDrag(); }

void SpeedButton1Click(TGameModel& game) { game.Platform.Terminate(); }

void SpeedButton2Click(TGameModel& game) { game.Platform.Minimise(); }

void HelpClick(TGameModel& game) { game.Platform.ShowModal(*game.frmAbout); }

void BitBtn1Click(TGameModel& game) { game.Platform.ShowModal(*game.frmHard); }

void BitBtn5Click(TGameModel& game) { game.Platform.ShowModal(*game.frmBank); }

void SoundTimer(TGameModel& game) { game.PlayMusic(); }

}  // namespace frame
