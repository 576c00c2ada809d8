// The main window's frame: title-bar drag, close and minimise marks, the
// buttons that open the other windows, and the music clock.
#include "model/frm_main.h"
#include "model/game_model.h"
#include "core/platform.h"
#include "model/frm_about.h"
#include "model/frm_bank.h"
#include "model/frm_hard.h"

void TfrmMain::Label1MouseDown(MouseButton) { game_.Platform.StartWindowDrag(); }

void TfrmMain::SpeedButton1Click() { game_.Platform.Terminate(); }

void TfrmMain::SpeedButton2Click() { game_.Platform.Minimise(); }

void TfrmMain::HelpClick() { game_.Platform.ShowModal(*game_.frmAbout); }

void TfrmMain::BitBtn1Click() { game_.Platform.ShowModal(*game_.frmHard); }

void TfrmMain::BitBtn5Click() { game_.Platform.ShowModal(*game_.frmBank); }

void TfrmMain::SoundTimer() { game_.PlayMusic(); }
