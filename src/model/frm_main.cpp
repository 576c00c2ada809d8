// The main window's controls and clocks at program start.
#include "model/frm_main.h"

#include "core/platform.h"
#include "model/game_model.h"

TGameClocks::TGameClocks(IPlatform& platform)
    : TClockList(platform),
      Randomeze(Add("Randomeze", 1, true, true, nullptr)),
      Updata(Add("Updata", 10, true, true, nullptr)),
      Znakom(Add("Znakom", 100, true, true, nullptr)),
      Nastr(Add("Nastr", 1000, true, true, nullptr)),
      Chas(Add("Chas", 1000, true, true, nullptr)),
      Virus(Add("Virus", 1000, true, true, nullptr)),
      Sound(Add("Sound", 1000, true, true, nullptr)),
      Staj(Add("Staj", TfrmMain::kStajInterval, true, true, nullptr)),
      VirusWar(Add("VirusWar", 300000, false, false, nullptr)) {}

TfrmMain::TfrmMain(TGameModel& game) : TWindow("frmMain"), Timers(game.Platform), game_(game) {
  Nastroenie.SetRange(0, 100);
  Nastroenie.SetPosition(100);
  ProgressBar1.SetRange(0, 100);
  BitBtn3.SetCaption("Дискотека 200$   ");
  // Hidden at start: three of the faces, the desktop with its windows, the
  // installed parts, the scan results, the pages and what members see.
  for (TControl* hidden :
       {&Image22, &Image23, &Image24, &Desktop, &Image16, &Image17, &Panel3, &Panel1, &Panel4,
        &Panel6, &Floppy1, &Aux, &Muzic, &Modems, &Label17, &Label54, &Mail, &Label28,
        &TextMail, &Job, &Dosug, &Panel5, &Progr, &Label52, &Image29})
    hidden->SetVisible(false);
  for (TControl* icon : Hard) icon->SetVisible(false);
  for (TControl* icon : CD) icon->SetVisible(false);
  for (int i = 1; i <= 6; ++i) LanguageLabel(i).SetVisible(false);
  // The places the game moves things from.
  struct Place {
    TControl* control;
    int32_t left, top;
  };
  for (const Place& p : {Place{&Panel3, 90, 10}, Place{&Panel1, 90, 80}, Place{&Panel4, 280, 225},
                         Place{&Panel6, -5, 180}, Place{&Mail, 100, 15}, Place{&Job, 100, 15},
                         Place{&Dosug, 100, 15}, Place{&Panel5, 100, 15}, Place{&Progr, 100, 15}}) {
    p.control->SetLeft(p.left);
    p.control->SetTop(p.top);
  }
}

// Closing the main window ends the program.
void TfrmMain::Close() { game_.Platform.Terminate(); }

TControl& TfrmMain::LanguageLabel(int i) const {
  TControl* const labels[6] = {&Label56, &Label58, &Label59, &Label60, &Label61, &Label62};
  return *labels[(i >= 1 && i <= 6 ? i : 6) - 1];
}
