#pragma once
// The game's platform in a browser. The game runs on one C++ stack; a box or
// a window shown modally waits in a nested loop that suspends that stack
// (emscripten's ASYNCIFY) while the page's event loop goes on. The page puts
// what the player does into a queue, and the innermost loop takes it from
// there to the front door, so a handler that opens a box goes on only once
// the box is closed, with the clocks waking meanwhile, as on the desktop.
//
// On real time the clock list wakes from the page's timer; on virtual time
// (the page's test build) time passes only when a wait is queued, under the
// headless driver's rules.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/control.h"
#include "core/platform.h"
#include "core/virtual_clock.h"

class TFrontDoor;
class TGame;

// What the page reports, in the order the player did it.
struct TPageEvent {
  enum class Kind {
    MouseDown,
    Click,
    Move,
    MoveWindow,
    Key,
    Type,
    Focus,
    Close,
    Answer,
    Wait,
    Tap,
    Figures  // the figures key (F2) in the window, or in a box over it
  };
  Kind kind;
  TWindow* window = nullptr;
  TControl* control = nullptr;
  int number = 0;     // the mouse button, the key, the box answered, the ms to wait
  bool flag = false;  // key down; the answer Yes; the focus the window gave itself
  std::string text;   // typed text
};

// An open box as the page shows it.
struct TPageBox {
  enum class Kind { Message, Warning, Question, Error };  // as BoxKind
  int id;
  Kind kind;
  std::string text;
  bool closed = false;  // answered: off the page, though a loop above may still run
  bool yes = false;
};

class TWebPlatform : public IPlatform {
 public:
  explicit TWebPlatform(bool virtualTime);
  ~TWebPlatform() override;

  void ShowMessage(const std::string& text) override;
  void ShowWarning(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  bool ShowModal(TWindow& window) override;
  void Terminate() override;
  bool Ended() const override { return ended_; }
  void Minimise() override;
  void StartWindowDrag() override;
  int64_t NowMs() override;
  void RestartWakeTimer(int64_t periodMs) override;
  IMediaPlayer& Media() override { return *media_; }
  ISaveStore& Saves() override { return *saves_; }
  void ModalRefused(const std::string& why) override;
  bool BoxShown(const std::string& text) const override;
  void Say(const std::string& text) override;

  // The game the events go to, once it exists; its guard shows the error
  // box of a handler that threw.
  void Attach(TGame* game);
  // Runs one loop of the page until done() holds or the program has ended.
  void RunUntil(const std::function<bool()>& done);
  // Another timer the loop runs while it waits (the splash's gauge).
  void SetSideTimer(int64_t intervalMs, std::function<void()> tick);

  // The page's player on real time; on virtual time a silent one, as in the
  // driver.
  void SetMedia(std::unique_ptr<IMediaPlayer> media) { media_ = std::move(media); }
  // The browser's storage on real time; on virtual time the working folder,
  // where the test's files are, as in the driver.
  void SetSaves(std::unique_ptr<ISaveStore> saves) { saves_ = std::move(saves); }
  // While on, a box closes as soon as it opens (the start-up's music error
  // on virtual time, closed before the test's first line).
  void CloseBoxesAtOnce(bool on) { closeBoxesAtOnce_ = on; }

  // On virtual time, what the loop does instead of waiting for the page
  // when nothing is queued: the page's test build plays its next command.
  void SetIdle(std::function<void()> idle) { idle_ = std::move(idle); }
  // A box or a window shown modally is open, or the loop of one still runs.
  bool LoopsOpen() const { return !boxes_.empty() || !modals_.empty(); }

  void Post(TPageEvent event);
  // What the front door refused since the last call (the driver's words).
  std::vector<std::string> TakeRefusals();

 private:
  bool RunBox(TPageBox::Kind kind, const std::string& text, const std::string& title);
  void Deliver(const TPageEvent& e);
  void Wait(int64_t ms);
  void Guarded(const std::function<void()>& handler);
  void WakeIfDue();

  bool virtual_;
  std::unique_ptr<IMediaPlayer> media_;
  std::unique_ptr<ISaveStore> saves_;
  TGame* game_ = nullptr;
  std::deque<TPageEvent> queue_;
  std::vector<TPageBox*> boxes_;
  std::vector<TWindow*> modals_;
  std::vector<std::string> refusals_;
  int nextBoxId_ = 1;
  bool ended_ = false;
  bool closeBoxesAtOnce_ = false;
  // The clock list's wakes; its time is the page's clock on real time.
  TVirtualClock clock_;
  int64_t wakeTime_ = -1;  // on real time, the time of the wake running, if any
  int64_t sideInterval_ = 0;
  int64_t nextSide_ = 0;
  std::function<void()> sideTick_;
  std::function<void()> idle_;
};
