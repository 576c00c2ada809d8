// The browser: favourites, the mailbox, the job site and the programmers' portal.
#include "core/platform.h"
#include "core/wrap.h"
#include "desktop/desktop.h"
#include "desktop/try_hire.h"
#include "model/frm_main.h"
#include "model/game_model.h"

namespace {
constexpr int32_t kMailboxPrice = 500;
constexpr int32_t kPortalPrice = 500;
constexpr int32_t kPortalStajBonusMs = 10;

void HidePages(TfrmMain& f) {
  for (TControl* page : {&f.Mail, &f.Dosug, &f.Job, &f.Panel5, &f.Progr}) page->SetVisible(false);
}
}  // namespace

namespace desktop {

void BindBrowser(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  f.Image19.OnClick = [&game] { Image19Click(game); };
  f.Label20.OnClick = [&game] { Label20Click(game); };
  f.Label19.OnClick = [&game, &f] { OpenPage(game, f.Mail); };
  f.Label21.OnClick = [&game, &f] { OpenPage(game, f.Job); };
  f.Label22.OnClick = [&game, &f] { OpenPage(game, f.Dosug); };
  f.Label23.OnClick = [&game, &f] { OpenPage(game, f.Panel5); };
  f.Label24.OnClick = [&game, &f] { OpenPage(game, f.Progr); };
  f.Label27.OnClick = [&game] { Label27Click(game); };
  // The job site's links: the kind of job each offers and its wage.
  struct JobLink {
    TControl* link;
    int kind;
    int32_t wage;
  };
  for (const JobLink& j :
       {JobLink{&f.Label31, 1, 1}, JobLink{&f.Label32, 2, 5}, JobLink{&f.Label34, 3, 10},
        JobLink{&f.Label35, 4, 25}, JobLink{&f.Label36, 5, 50}, JobLink{&f.Label37, 6, 100},
        JobLink{&f.Label33, 7, 150}, JobLink{&f.Label38, 8, 500}})
    j.link->OnClick = [&game, j] { JobClick(game, j.kind, j.wage); };
  f.Label51.OnClick = [&game] { Label51Click(game); };
}

void Image19Click(TGameModel& game) {
  if (game.GameState.HasModem == 0)
    return game.Platform.ShowMessage("Без модема в интернет лезьть\nЭто как ?");
  TfrmMain& f = *game.frmMain;
  OpenWindow(f, f.Panel4, 45, 10);  // with whatever page was open
}

void Label20Click(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  f.Panel4.SetVisible(false);
  HidePages(f);
}

void OpenPage(TGameModel& game, TControl& page) {
  HidePages(*game.frmMain);
  page.SetLeft(100);
  page.SetTop(15);
  page.SetVisible(true);
}

void Label27Click(TGameModel& game) {
  TGameState& s = game.GameState;
  s.HasMailbox = 1;
  s.Money = wrap::Sub(s.Money, kMailboxPrice);
}

void JobClick(TGameModel& game, int kind, int32_t wage) {
  if (TryHire(game, kind)) game.GameState.Wage = wage;
}

void Label51Click(TGameModel& game) {
  TGameState& s = game.GameState;
  s.PortalMember = 1;
  s.Money = wrap::Sub(s.Money, kPortalPrice);
  TClock& staj = game.frmMain->Timers.Staj;
  staj.SetInterval(wrap::Sub(staj.Interval(), kPortalStajBonusMs));
}

}  // namespace desktop
