#include "model/game_model.h"

#include "core/platform.h"
#include "core/window_timer.h"
#include "model/brc.h"
#include "model/frm_about.h"
#include "model/frm_bank.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "model/frm_soft.h"
#include "model/window_tables.h"

namespace {
const char* const kGameOverText =
    "В порыве отчаяния вы повесились на шнуре от мышки\nХотите попробовать еще раз?";
const char* const kGameOverCaption = "Game Over";
const char* const kMusicFile = "Sound\\bumer_2.mid";
constexpr int32_t kUpdataParked = 1000000000;
}  // namespace

TGameModel::TGameModel(IPlatform& platform) : Modals(platform), Platform(Modals) {
  RandomState.rand();  // the start-up step; its result is not used
  frmMain = std::make_unique<TfrmMain>(*this);
}

TGameModel::~TGameModel() = default;

void TGameModel::CreateWindows() {
  frmAbout = std::make_unique<TfrmAbout>(*this);
  frmHard = std::make_unique<TfrmHard>(*this);
  frmSoft = std::make_unique<TfrmSoft>(*this);
  frmBank = std::make_unique<TfrmBank>(*this);
  BRC = std::make_unique<TBRC>(*this);
}

std::vector<TGameModel::TWindowEntry> TGameModel::WindowEntries() const {
  const TWindowEntry all[] = {
      {frmMain.get(), MainFormSpec, nullptr},
      {frmAbout.get(), AboutFormSpec, frmAbout ? &frmAbout->Timer1 : nullptr},
      {frmHard.get(), HardFormSpec, nullptr},
      {frmSoft.get(), SoftFormSpec, nullptr},
      {frmBank.get(), BankFormSpec, frmBank ? &frmBank->Timer1 : nullptr},
      {BRC.get(), DefectFormSpec, nullptr},
  };
  std::vector<TWindowEntry> made;
  for (const TWindowEntry& e : all)
    if (e.window) made.push_back(e);
  return made;
}

std::vector<TWindow*> TGameModel::Windows() const {
  std::vector<TWindow*> windows;
  for (const TWindowEntry& e : WindowEntries()) windows.push_back(e.window);
  return windows;
}

TWindow* TGameModel::FindWindow(std::string_view name) const {
  for (TWindow* w : Windows())
    if (w->Name() == name) return w;
  return nullptr;
}

std::vector<std::pair<TWindow*, TWindowTimer*>> TGameModel::WindowTimers() const {
  std::vector<std::pair<TWindow*, TWindowTimer*>> timers;
  for (const TWindowEntry& e : WindowEntries())
    if (e.timer) timers.emplace_back(e.window, e.timer);
  return timers;
}

void TGameModel::GameOver() {
  TClock& updata = frmMain->Timers.Updata;
  const int32_t remembered = updata.Interval();
  updata.SetInterval(kUpdataParked);  // no refresh tick while the question is open
  // No answer: the question is open already further out, and that one decides.
  const std::optional<bool> again = Modals.Ask(kGameOverText, kGameOverCaption);
  if (again == true) {
    if (frmMain->New.OnClick) frmMain->New.OnClick();
  } else if (again == false) {
    Platform.Terminate();
  }
  updata.SetInterval(remembered);
}

void TGameModel::PlayMusic() {
  IMediaPlayer& player = Platform.Media();
  if (GameState.MusicStarted == 0) {
    // When to try and whether to tell: core/music_retry.h.
    if (!musicTries_.ShouldOpen(player)) return;
    try {
      player.Open(kMusicFile);
    } catch (const TMediaError& error) {
      if (!musicTries_.ShouldTell(error)) return;
      throw;
    }
    player.Play();
    GameState.MusicStarted = 1;
  }
  if (player.Position() == player.Length()) player.Play();
}
