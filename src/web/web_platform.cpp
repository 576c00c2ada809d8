#include "web/web_platform.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/game.h"
#include "core/boxes.h"
#include "core/guarded.h"
#include "core/window_timer.h"
#include "model/frm_main.h"
#include "web/page.h"
#include "web/screen_bridge.h"

TWebPlatform::TWebPlatform(bool virtualTime) : virtual_(virtualTime) {
  if (!virtual_) clock_.nextWake = static_cast<int64_t>(page::Now()) + clock_.period;
}

TWebPlatform::~TWebPlatform() = default;

void TWebPlatform::Attach(TGame* game) { game_ = game; }

int64_t TWebPlatform::NowMs() {
  if (virtual_) return clock_.now;
  return wakeTime_ >= 0 ? wakeTime_ : static_cast<int64_t>(page::Now());
}

void TWebPlatform::RestartWakeTimer(int64_t periodMs) {
  clock_.period = periodMs;
  clock_.nextWake = NowMs() + periodMs;
}

void TWebPlatform::SetSideTimer(int64_t intervalMs, std::function<void()> tick) {
  sideInterval_ = intervalMs;
  sideTick_ = std::move(tick);
  nextSide_ = NowMs() + intervalMs;
}

void TWebPlatform::Guarded(const std::function<void()>& handler) {
  // Once the game exists, its error box goes through the game's guard.
  RunGuarded(game_ ? game_->Platform : *this, handler);
}

void TWebPlatform::Post(TPageEvent event) {
  // A run of moves over one surface is one move, as the pointer rests there.
  if (!queue_.empty() &&
      (event.kind == TPageEvent::Kind::Move || event.kind == TPageEvent::Kind::MoveWindow)) {
    const TPageEvent& last = queue_.back();
    if (last.kind == event.kind && last.control == event.control && last.window == event.window)
      return;
  }
  queue_.push_back(std::move(event));
}

std::vector<std::string> TWebPlatform::TakeRefusals() { return std::exchange(refusals_, {}); }

void TWebPlatform::WakeIfDue() {
  const int64_t now = NowMs();
  if (sideTick_ && now >= nextSide_) {
    nextSide_ = std::max(nextSide_ + sideInterval_, now);
    Guarded(sideTick_);
  }
  if (!game_) return;
  if (now >= clock_.nextWake) {
    // Each wake at its own time, the ones a late timer missed too: a page
    // in a tab that is not shown gets its timer once a second at most, and
    // the game's time goes on there as it does in a minimised window.
    // During each the game's time is the wake's own, so that a clock a
    // handler starts or a wait it restarts counts from there.
    while (!ended_ && now >= clock_.nextWake) {
      const int64_t t = clock_.nextWake;
      clock_.nextWake += clock_.period;
      wakeTime_ = t;
      Guarded([&] { game_->Input.Wake(t); });
      wakeTime_ = -1;
    }
  } else {
    Guarded([&] { game_->Input.AdvanceWindowTimers(now); });
  }
}

void TWebPlatform::RunUntil(const std::function<bool()>& done) {
  // A box a wake opens runs on the page's own time; the wake's goes on after.
  const int64_t wakeTime = std::exchange(wakeTime_, -1);
  while (!ended_ && !done()) {
    if (!queue_.empty()) {
      TPageEvent e = std::move(queue_.front());
      queue_.pop_front();
      Deliver(e);
      continue;
    }
    if (virtual_) {
      // The event is over: what it brought into sight is told.
      TellWhatCameIntoSight();
      if (idle_)
        idle_();
      else
        page::Sleep(-1);
      continue;
    }
    WakeIfDue();
    if (ended_ || done() || !queue_.empty()) continue;
    // The events and the wake are over: what they brought into sight is told.
    TellWhatCameIntoSight();
    int64_t due = clock_.nextWake;
    if (sideTick_) due = std::min(due, nextSide_);
    if (game_)
      for (const auto& [window, timer] : game_->WindowTimers())
        if (window->Visible()) due = std::min(due, NowMs() + timer->Interval());
    page::Sleep(static_cast<double>(std::max<int64_t>(due - NowMs(), 0)));
  }
  wakeTime_ = wakeTime;
}

void TWebPlatform::Wait(int64_t ms) {
  // As the driver's wait: a modal that a wake opens suspends the wait.
  clock_.Pass(
      ms, [&] { return !ended_ && game_; },
      [&](int64_t t) { Guarded([&] { game_->Input.Wake(t); }); },
      [&](int64_t t) {
        if (game_) Guarded([&] { game_->Input.AdvanceWindowTimers(t); });
      });
}

void TWebPlatform::Deliver(const TPageEvent& e) {
  if (e.kind == TPageEvent::Kind::Answer) {
    // The box leaves the page at once, even where the loop it waits in
    // returns only once a loop opened above it has (a window opened under
    // an ownerless box).
    for (TPageBox* box : boxes_)
      if (box->id == e.number && !box->closed) {
        box->yes = e.flag;
        box->closed = true;
        page::CloseBox(box->id);
      }
    return;
  }
  if (e.kind == TPageEvent::Kind::Wait) {
    if (virtual_) Wait(e.number);
    return;
  }
  if (!game_) return;
  if (e.kind == TPageEvent::Kind::Figures) {
    // Said as the desktop says it, whatever the game is doing meanwhile.
    const std::string said = game_->frmMain ? FiguresKeySays(*game_->frmMain, e.window) : "";
    if (!said.empty()) Say(said);
    return;
  }
  TFrontDoor& door = game_->Input;
  Refusal refusal = Refusal::None;
  Guarded([&] {
    switch (e.kind) {
      case TPageEvent::Kind::MouseDown:
        refusal = door.MouseDown(*e.control, static_cast<MouseButton>(e.number));
        break;
      case TPageEvent::Kind::Click: refusal = door.Click(*e.control); break;
      case TPageEvent::Kind::Move: refusal = door.Move(*e.control); break;
      case TPageEvent::Kind::Tap: refusal = door.Tap(*e.control); break;
      case TPageEvent::Kind::MoveWindow: refusal = door.Move(*e.window); break;
      case TPageEvent::Kind::Key: refusal = door.Key(*e.window, e.control, e.number, e.flag); break;
      case TPageEvent::Kind::Type:
        refusal = door.Type(*e.control, e.text);
        // The entry shows the value the model holds after reading the text,
        // even where that value did not change (a text it refused).
        page::ControlChanged(*e.window, *e.control, static_cast<int>(Prop::Value),
                             e.control->Value(), {});
        break;
      case TPageEvent::Kind::Focus:
        if (e.flag)
          refusal = door.Focus(*e.control, FocusBy::Window);
        else
          FocusShowing(*e.window, *e.control,
                       [&] { refusal = door.Focus(*e.control, FocusBy::Player); });
        // The focus a window gives itself where it cannot be is nobody's doing.
        if (e.flag) refusal = Refusal::None;
        break;
      case TPageEvent::Kind::Close: refusal = door.Close(*e.window); break;
      default: break;
    }
  });
  if (refusal != Refusal::None)
    refusals_.push_back(TFrontDoor::Describe(refusal, *e.window, e.control));
}

bool TWebPlatform::RunBox(TPageBox::Kind kind, const std::string& text, const std::string& title) {
  // Once the program has been asked to end no loop runs any more.
  if (ended_ || closeBoxesAtOnce_) return false;
  TPageBox box{nextBoxId_++, kind, text};
  boxes_.push_back(&box);
  const auto shown = static_cast<BoxKind>(kind);  // the same order
  page::OpenBox(box.id, static_cast<int>(kind), text, BoxTitle(shown, title), HasOwner(shown));
  RunUntil([&] { return box.closed; });
  std::erase(boxes_, &box);
  page::CloseBox(box.id);
  return box.yes && box.closed;
}

bool TWebPlatform::BoxShown(const std::string& text) const {
  return std::any_of(boxes_.begin(), boxes_.end(),
                     [&](const TPageBox* box) { return !box->closed && box->text == text; });
}

void TWebPlatform::ShowMessage(const std::string& text) {
  RunBox(TPageBox::Kind::Message, text, {});
}

void TWebPlatform::ShowWarning(const std::string& text, const std::string& title) {
  RunBox(TPageBox::Kind::Warning, text, title);
}

bool TWebPlatform::AskYesNo(const std::string& text, const std::string& caption) {
  return RunBox(TPageBox::Kind::Question, text, caption);
}

void TWebPlatform::ShowError(const std::string& text) { RunBox(TPageBox::Kind::Error, text, {}); }

bool TWebPlatform::ShowModal(TWindow& window) {
  window.SetVisible(true);
  if (ended_) {
    window.SetVisible(false);
    return true;
  }
  modals_.push_back(&window);
  page::WindowModal(window, static_cast<int>(modals_.size()));
  RunUntil([&] { return !window.Visible() || window.CloseAsked(); });
  std::erase(modals_, &window);
  page::WindowModal(window, 0);
  if (ended_) window.SetVisible(false);
  return true;
}

void TWebPlatform::Terminate() {
  ended_ = true;
  page::Ended();
}

void TWebPlatform::Say(const std::string& text) { page::Say(text); }

void TWebPlatform::Minimise() { page::Minimise(); }

void TWebPlatform::StartWindowDrag() { page::StartWindowDrag(); }

void TWebPlatform::ModalRefused(const std::string& why) { refusals_.push_back(why); }
