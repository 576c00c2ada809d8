// The main window's controls and clocks at program start.
#include "model/frm_main.h"

#include "model/window_tables.h"

#include "core/platform.h"
#include "model/game_model.h"

TGameClocks::TGameClocks(IPlatform& platform)
    : TClockList(platform),
      Randomeze(Add("Randomeze", 0, true, true, nullptr)),
      Updata(Add("Updata", 0, true, true, nullptr)),
      Znakom(Add("Znakom", 0, true, true, nullptr)),
      Nastr(Add("Nastr", 0, true, true, nullptr)),
      Chas(Add("Chas", 0, true, true, nullptr)),
      Virus(Add("Virus", 0, true, true, nullptr)),
      Sound(Add("Sound", 0, true, true, nullptr)),
      Staj(Add("Staj", 0, true, true, nullptr)),
      VirusWar(Add("VirusWar", 0, false, false, nullptr)) {}

TfrmMain::TfrmMain(TGameModel& game) : TWindow(MainFormSpec()), Timers(game.Platform), game_(game) {
  Nastroenie.SetRange(0, 100);
  Nastroenie.SetPosition(100);
  ProgressBar1.SetRange(0, 100);
}

// Closing the main window ends the program.
void TfrmMain::Close() { game_.Platform.Terminate(); }

void TfrmMain::UpdataTimer() { Timers.Updata.RunHandler(); }

void TfrmMain::ShowPartIcon(HardGroup group) {
  switch (group) {
    case HardGroup::Floppy: Floppy1.SetVisible(true); break;
    case HardGroup::SoundCard: Aux.SetVisible(true); break;
    case HardGroup::Speakers: Muzic.SetVisible(true); break;
    case HardGroup::Modem56K:
    case HardGroup::ModemIsdn: Modems.SetVisible(true); break;
    default: break;
  }
}

TControl& TfrmMain::LanguageLabel(int i) const {
  TControl* const labels[6] = {&Label56, &Label58, &Label59, &Label60, &Label61, &Label62};
  return *labels[(i >= 1 && i <= 6 ? i : 6) - 1];
}
