// The main window's events and clocks, each to its handler: the frame, the
// desktop with My Computer, the virus scan and the browser, leisure, and the
// nine clocks.
#include "app/game.h"
#include "model/frm_main.h"

namespace {

void BindFrame(TfrmMain& f) {
  f.Save.OnClick = [&f] { f.SaveClick(); };
  f.Load.OnClick = [&f] { f.LoadClick(); };
}

void BindDesktop(TGameModel& game, TfrmMain& f) {
  f.Image15.OnClick = [&f] { f.Image15Click(); };
  f.Label14.OnClick = [&f] { f.Label14Click(); };
  f.Image16.OnClick = [&f] { f.Image16Click(); };
  f.Image18.OnClick = [&f] { f.Image18Click(); };
  f.Label6.OnClick = [&f] { f.Label6Click(); };
  f.Desktop.OnMouseMove = [&f] { f.DesktopMouseMove(); };
  f.Panel3.OnMouseMove = [&f] { f.Panel3MouseMove(); };
  for (size_t i = 0; i < f.Hard.size(); ++i)
    f.Hard[i]->OnMouseMove = [&f, &game, i] { f.PartMouseMove(game.GameState.HardDiskSlots[i]); };
  for (size_t i = 0; i < f.CD.size(); ++i)
    f.CD[i]->OnMouseMove = [&f, &game, i] { f.PartMouseMove(game.GameState.CdRomSlots[i]); };
  f.Floppy1.OnMouseMove = [&f] { f.PartMouseMove("Дисковод 3,5"); };
  f.Aux.OnMouseMove = [&f] { f.PartMouseMove("Звук"); };
  f.Muzic.OnMouseMove = [&f] { f.PartMouseMove("Колонки"); };
  f.Modems.OnMouseMove = [&f] { f.PartMouseMove("Модем"); };

  f.Image17.OnClick = [&f] { f.Image17Click(); };
  f.Label16.OnClick = [&f] { f.Label16Click(); };

  f.Image19.OnClick = [&f] { f.Image19Click(); };
  f.Label20.OnClick = [&f] { f.Label20Click(); };
  f.Label19.OnClick = [&f] { f.OpenPage(f.Mail); };
  f.Label21.OnClick = [&f] { f.OpenPage(f.Job); };
  f.Label22.OnClick = [&f] { f.OpenPage(f.Dosug); };
  f.Label23.OnClick = [&f] { f.OpenPage(f.Panel5); };
  f.Label24.OnClick = [&f] { f.OpenPage(f.Progr); };
  f.Label27.OnClick = [&f] { f.Label27Click(); };
  struct JobLink {
    TControl* link;
    int kind;
    int32_t wage;
  };
  for (const JobLink& j : {JobLink{&f.Label31, 1, 1}, JobLink{&f.Label32, 2, 5},
                           JobLink{&f.Label34, 3, 10}, JobLink{&f.Label35, 4, 25},
                           JobLink{&f.Label36, 5, 50}, JobLink{&f.Label37, 6, 100},
                           JobLink{&f.Label33, 7, 150}, JobLink{&f.Label38, 8, 500}})
    j.link->OnClick = [&f, j] { f.JobClick(j.kind, j.wage); };
  f.Label51.OnClick = [&f] { f.Label51Click(); };
}

void BindLeisure(TfrmMain& f) {
  f.BitBtn3.OnClick = [&f] { f.BitBtn3Click(); };
  f.BitBtn4.OnClick = [&f] { f.BitBtn4Click(); };
  f.Label43.OnClick = [&f] { f.OrderClick(43); };
  f.Label45.OnClick = [&f] { f.OrderClick(45); };
  f.Label44.OnClick = [&f] { f.OrderClick(44); };
  f.BitBtn5.OnKeyDown = [&f](KeyCode k) { f.CheatKeyDown(k, /*bank=*/true); };   // BitBtn5KeyDown
  f.BitBtn3.OnKeyDown = [&f](KeyCode k) { f.CheatKeyDown(k, /*bank=*/false); };  // BitBtn3KeyDown
  f.BitBtn5.OnKeyUp = [&f](KeyCode k) { f.CheatKeyUp(k); };
  f.BitBtn3.OnKeyUp = [&f](KeyCode k) { f.CheatKeyUp(k); };
}

void BindClocks(TfrmMain& f) {
  TGameClocks& t = f.Timers;
  t.Znakom.SetHandler([&f] { f.ZnakomTimer(); });
  t.Virus.SetHandler([&f] { f.VirusTimer(); });
  t.VirusWar.SetHandler([&f] { f.VirusWarTimer(); });
}

}  // namespace

void BindMainWindow(TGameModel& game, TfrmMain& form) {
  BindFrame(form);
  BindDesktop(game, form);
  BindLeisure(form);
  BindClocks(form);
}
