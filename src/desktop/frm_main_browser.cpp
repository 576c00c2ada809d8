// The browser: favourites, the mailbox, the job site and the programmers' portal.
#include "model/frm_main.h"
#include "model/game_model.h"
#include "core/platform.h"
#include "core/wrap.h"
#include "desktop/try_hire.h"

namespace {
constexpr int32_t kMailboxPrice = 500;
constexpr int32_t kPortalPrice = 500;
constexpr int32_t kPortalStajBonusMs = 10;
}  // namespace

void TfrmMain::Image19Click() {
  if (game_.GameState.HasModem == 0)
    return game_.Platform.ShowMessage("Без модема в интернет лезьть\nЭто как ?");
  HideDesktopWindows();
  Panel4.SetLeft(45);
  Panel4.SetTop(10);
  Panel4.SetVisible(true);  // with whatever page was open
}

void TfrmMain::Label20Click() {
  Panel4.SetVisible(false);
  for (TControl* page : {&Mail, &Dosug, &Job, &Panel5, &Progr}) page->SetVisible(false);
}

void TfrmMain::OpenPage(TControl& page) {
  for (TControl* p : {&Mail, &Dosug, &Job, &Panel5, &Progr}) p->SetVisible(false);
  page.SetLeft(100);
  page.SetTop(15);
  page.SetVisible(true);
}

void TfrmMain::Label27Click() {
  TGameState& s = game_.GameState;
  s.HasMailbox = 1;
  s.Money = wrap::Sub(s.Money, kMailboxPrice);
}

void TfrmMain::JobClick(int kind, int32_t wage) {
  if (TryHire(game_, kind)) game_.GameState.Wage = wage;
}

void TfrmMain::Label51Click() {
  TGameState& s = game_.GameState;
  s.PortalMember = 1;
  s.Money = wrap::Sub(s.Money, kPortalPrice);
  Timers.Staj.SetInterval(wrap::Sub(Timers.Staj.Interval(), kPortalStajBonusMs));
}
