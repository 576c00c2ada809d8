// The game core's handlers: new game, the refresh tick and the four clocks
// that move money, mood, experience and the chance counter.
#include "tick/refresh_tick.h"

#include "core/wrap.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "model/frm_soft.h"
#include "model/game_fields.h"
#include "model/game_model.h"
#include "model/hard_catalogue.h"

namespace {
const char* const kFirstLetter =
    "Компания Microsoft обратила на вас внимание, если будете продолжать в том же духе, то вас "
    "могут пригласить туда на работу";
const char* const kSecondLetter = "Поздравляем, Компания Microsoft приглашает вас на работу";
constexpr int32_t kMemoryCap = 4048;
constexpr int32_t kCashLimit = -1000;
constexpr int32_t kRandomezeInterval = 1;
constexpr int32_t kUpdataInterval = 10;
constexpr int32_t kNastrInterval = 1000;
constexpr int32_t kChasInterval = 1000;
constexpr int32_t kStajInterval = 60000;

void ShowFace(TfrmMain& f, TControl& face) {
  // Only this face is visible afterwards; set each once so that a face that
  // stays does not flicker off and on.
  for (TControl* c : {&f.Image21, &f.Image22, &f.Image23, &f.Image24}) c->SetVisible(c == &face);
}
}  // namespace

namespace refresh_tick {

void Bind(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  f.New.OnClick = [&game] { NewClick(game); };
  TGameClocks& t = f.Timers;
  t.Randomeze.SetInterval(kRandomezeInterval);
  t.Randomeze.SetHandler([&game] { RandomezeTimer(game); });
  t.Updata.SetInterval(kUpdataInterval);
  t.Updata.SetHandler([&game] { UpdataTimer(game); });
  t.Nastr.SetInterval(kNastrInterval);
  t.Nastr.SetHandler([&game] { NastrTimer(game); });
  t.Chas.SetInterval(kChasInterval);
  t.Chas.SetHandler([&game] { ChasTimer(game); });
  t.Staj.SetInterval(kStajInterval);
  t.Staj.SetHandler([&game] { StajTimer(game); });
}

void NewClick(TGameModel& game) {
  // The state's new-game values first (nothing watches the state), then the
  // controls in their order: the experience clock, the shop's buttons, and
  // last the tool labels of the Start menu.
  ResetForNewGame(game, FieldHolder::State);
  game.frmMain->Timers.Staj.SetInterval(kStajInterval);
  if (game.frmHard) game.frmHard->EnableAllItems();
  ResetForNewGame(game, FieldHolder::StartMenu);
}

void UpdataTimer(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  TGameState& s = game.GameState;
  f.lblMoney.SetCaptionNumber(s.Money);
  f.lblStaj.SetCaptionNumber(s.Experience);
  f.Nastroenie.SetPosition(s.Mood);
  if (s.Money < kCashLimit) game.GameOver();

  // Exactly 0, 25, 50 and 75 (and below 0) keep the face shown before.
  if (s.Mood > 50 && s.Mood < 75) ShowFace(f, f.Image22);
  if (s.Mood > 25 && s.Mood < 50) ShowFace(f, f.Image23);
  if (s.Mood > 0 && s.Mood < 25) ShowFace(f, f.Image24);
  if (s.Mood > 75) ShowFace(f, f.Image21);

  const bool mailbox = s.HasMailbox == 1;
  f.Label28.SetVisible(mailbox);
  f.TextMail.SetVisible(mailbox);
  f.Label27.SetVisible(!mailbox);
  const bool member = s.PortalMember == 1;
  f.Image29.SetVisible(member);
  f.Label52.SetVisible(member);
  f.Label51.SetVisible(!member);
  f.Image17.SetVisible(s.HasAntivirus == 1);
  f.Image16.SetVisible(s.HasDoom3 == 1);
  f.Osys.SetCaption(s.OsName);
  for (size_t i = 0; i < f.Hard.size(); ++i) f.Hard[i]->SetVisible(!s.HardDiskSlots[i].empty());
  for (size_t i = 0; i < f.CD.size(); ++i) f.CD[i]->SetVisible(!s.CdRomSlots[i].empty());
  f.Processor.SetCaption(s.ProcessorName);

  if (game.frmHard) {
    if (f.CD[3]->Visible()) game.frmHard->DisableGroup(HardGroup::CdRom);
    if (f.Hard[7]->Visible()) game.frmHard->DisableGroup(HardGroup::HardDisk);
  }
  f.Memory.SetCaptionNumber(s.MemoryMb);  // before the cap: one tick shows the sum
  f.Desktop.SetVisible(s.HasMonitor != 0 && s.HasProcessor != 0 && s.HasHardDisk != 0 &&
                       s.HasMouseKeyboard != 0 && s.HasMemory != 0 && !s.OsName.empty());
  if (s.Mood < 0) game.GameOver();
  if (s.MemoryMb >= kMemoryCap) {
    s.MemoryMb = kMemoryCap;
    if (game.frmHard) game.frmHard->DisableGroup(HardGroup::Memory);
  }
  if (game.frmSoft) game.frmSoft->EnablePrograms(!s.OsName.empty());
  if (s.Experience > 150 && s.Experience < 160) f.TextMail.SetCaption(kFirstLetter);
  if (s.Experience > 400) {
    f.TextMail.SetCaption(kSecondLetter);
    s.TopJobInvited = 1;
  }
  f.Timers.VirusWar.SetEnabled(s.Infected != 0);
}

void RandomezeTimer(TGameModel& game) {
  TGameState& s = game.GameState;
  s.ChurnCounter = wrap::Add(s.ChurnCounter, 1);
  if (s.ChurnCounter > 10) s.ChurnCounter = 0;
  game.RandomState.rand();
}

void NastrTimer(TGameModel& game) { game.GameState.Mood = wrap::Sub(game.GameState.Mood, 1); }

void StajTimer(TGameModel& game) {
  game.GameState.Experience = wrap::Add(game.GameState.Experience, 1);
}

void ChasTimer(TGameModel& game) {
  game.GameState.BankBalance = wrap::Add(game.GameState.BankBalance, game.GameState.Wage);
}

}  // namespace refresh_tick
