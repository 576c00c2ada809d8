// The game core's handlers: new game, the refresh tick and the four clocks
// that move money, mood, experience and the chance counter.
#include "model/frm_main.h"
#include "model/game_model.h"
#include "core/wrap.h"
#include "model/frm_hard.h"
#include "model/frm_soft.h"
#include "model/game_fields.h"
#include "model/hard_catalogue.h"

namespace {
const char* const kFirstLetter =
    "Компания Microsoft обратила на вас внимание, если будете продолжать в том же духе, то вас "
    "могут пригласить туда на работу";
const char* const kSecondLetter = "Поздравляем, Компания Microsoft приглашает вас на работу";
constexpr int32_t kMemoryCap = 4048;
constexpr int32_t kCashLimit = -1000;
}  // namespace

void TfrmMain::NewClick() {
  // The state's new-game values first (nothing watches the state), then the
  // controls in their order: the experience clock, the shop's buttons, and
  // last the tool labels of the Start menu.
  ResetForNewGame(game_, FieldHolder::State);
  Timers.Staj.SetInterval(kStajInterval);
  if (game_.frmHard) game_.frmHard->EnableAllItems();
  ResetForNewGame(game_, FieldHolder::StartMenu);
}

void TfrmMain::ShowFace(TControl& face) {
  // Only this face is visible afterwards; set each once so that a face that
  // stays does not flicker off and on.
  for (TControl* f : {&Image21, &Image22, &Image23, &Image24}) f->SetVisible(f == &face);
}

void TfrmMain::UpdataTimer() {
  TGameState& s = game_.GameState;
  lblMoney.SetCaptionNumber(s.Money);
  lblStaj.SetCaptionNumber(s.Experience);
  Nastroenie.SetPosition(s.Mood);
  if (s.Money < kCashLimit) game_.GameOver();

  // Exactly 0, 25, 50 and 75 (and below 0) keep the face shown before.
  if (s.Mood > 50 && s.Mood < 75) ShowFace(Image22);
  if (s.Mood > 25 && s.Mood < 50) ShowFace(Image23);
  if (s.Mood > 0 && s.Mood < 25) ShowFace(Image24);
  if (s.Mood > 75) ShowFace(Image21);

  const bool mailbox = s.HasMailbox == 1;
  Label28.SetVisible(mailbox);
  TextMail.SetVisible(mailbox);
  Label27.SetVisible(!mailbox);
  const bool member = s.PortalMember == 1;
  Image29.SetVisible(member);
  Label52.SetVisible(member);
  Label51.SetVisible(!member);
  Image17.SetVisible(s.HasAntivirus == 1);
  Image16.SetVisible(s.HasDoom3 == 1);
  Osys.SetCaption(s.OsName);
  for (size_t i = 0; i < Hard.size(); ++i) Hard[i]->SetVisible(!s.HardDiskSlots[i].empty());
  for (size_t i = 0; i < CD.size(); ++i) CD[i]->SetVisible(!s.CdRomSlots[i].empty());
  Processor.SetCaption(s.ProcessorName);

  if (TfrmHard* hard = game_.frmHard.get()) {
    if (CD[3]->Visible()) hard->DisableGroup(HardGroup::CdRom);
    if (Hard[7]->Visible()) hard->DisableGroup(HardGroup::HardDisk);
  }
  Memory.SetCaptionNumber(s.MemoryMb);  // before the cap: one tick shows the sum
  Desktop.SetVisible(s.HasMonitor != 0 && s.HasProcessor != 0 && s.HasHardDisk != 0 &&
                     s.HasMouseKeyboard != 0 && s.HasMemory != 0 && !s.OsName.empty());
  if (s.Mood < 0) game_.GameOver();
  if (s.MemoryMb >= kMemoryCap) {
    s.MemoryMb = kMemoryCap;
    if (TfrmHard* hard = game_.frmHard.get())
      hard->DisableGroup(HardGroup::Memory);
  }
  if (TfrmSoft* soft = game_.frmSoft.get()) soft->EnablePrograms(!s.OsName.empty());
  if (s.Experience > 150 && s.Experience < 160) TextMail.SetCaption(kFirstLetter);
  if (s.Experience > 400) {
    TextMail.SetCaption(kSecondLetter);
    s.TopJobInvited = 1;
  }
  Timers.VirusWar.SetEnabled(s.Infected != 0);
}

void TfrmMain::RandomezeTimer() {
  TGameState& s = game_.GameState;
  s.ChurnCounter = wrap::Add(s.ChurnCounter, 1);
  if (s.ChurnCounter > 10) s.ChurnCounter = 0;
  game_.RandomState.rand();
}

void TfrmMain::NastrTimer() { game_.GameState.Mood = wrap::Sub(game_.GameState.Mood, 1); }

void TfrmMain::StajTimer() {
  game_.GameState.Experience = wrap::Add(game_.GameState.Experience, 1);
}

void TfrmMain::ChasTimer() {
  game_.GameState.BankBalance = wrap::Add(game_.GameState.BankBalance, game_.GameState.Wage);
}
