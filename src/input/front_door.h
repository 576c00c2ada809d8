#pragma once
// The one front door for input. Every screen (the Qt windows, the headless
// driver, any screen to come) reports here what the player did, and nothing
// else: a mouse button going down, a click, a pointer move, a key, typed
// text, the focus moving, a close, and time passing. Here it is decided
// whether the toolkit would deliver the event at all, where a pointer move
// lands, what a key does beyond its control's own handler, what the focus
// shows and when the windows' own timers run; the handlers are the game's.
// So one sequence of events gives one state, whichever screen reported it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/control.h"

class TGameModel;

// Why an event was not delivered; None when it was.
enum class Refusal {
  None,
  WindowNotShown,
  BehindModal,       // a modal window or a box with an owner stands over it
  ControlNotUsable,  // hidden, disabled, or inside a hidden or disabled parent
  ControlHidden,     // hidden or inside a hidden parent (a move may go to a disabled one)
  NotAnEdit,
  NotFocusable,  // a label, picture or panel that takes no click and is not read by Tab
  NoCloseBox,    // a window drawn without a frame
};

// Who moved the keyboard focus: the player (Tab, a screen reader's own
// navigation, a shortcut) or the window, giving itself the focus as it opens
// or comes back to the front.
enum class FocusBy { Player, Window };

class TFrontDoor {
 public:
  explicit TFrontDoor(TGameModel& game);
  TFrontDoor(const TFrontDoor&) = delete;
  TFrontDoor& operator=(const TFrontDoor&) = delete;

  // Whether the window takes events now: shown, and not behind a modal
  // window or a box with an owner.
  bool Accepts(const TWindow& window) const;

  // A mouse button goes down over the control (its mouse-down handler).
  Refusal MouseDown(TControl& c, MouseButton button);
  // A click: the left button down and up over the control, or the control
  // pressed another way (Space, a screen reader's action). Runs its click
  // handler.
  Refusal Click(TControl& c);
  // The pointer moves over the control: a disabled control takes no pointer
  // events, so the move goes to the surface under it.
  Refusal Move(TControl& c);
  // The pointer moves over the window's own surface.
  Refusal Move(TWindow& window);
  // A touch on the control, as a phone's screen reports a tap. Where the
  // pointer does not rest on it yet and the control (or, disabled, the
  // surface under it) has a pointer-move handler, the tap is that move and
  // nothing more: the first tap on a shop's item shows its price. Otherwise
  // it is a click as the mouse's (the button down, then the click), or
  // nothing on a disabled control. Either way the pointer then rests on the
  // control.
  Refusal Tap(TControl& c);
  // A key goes down or up while `focus` has the keyboard focus (null: the
  // window itself). After the control's own handler, a key down does what the
  // toolkit does with it: Enter presses the focused button, or else the
  // window's default button; Escape presses the window's cancel button.
  Refusal Key(TWindow& window, TControl* focus, KeyCode key, bool down);
  // Text typed into an edit; the focus then leaves it.
  Refusal Type(TControl& c, std::string_view text);
  // The keyboard focus moves to the control. Moved by the player, what the
  // control shows while the pointer rests on it, it shows now; the focus a
  // window gives itself shows nothing.
  Refusal Focus(TControl& c, FocusBy by = FocusBy::Player);
  // The window's close box; the main window's close through the window system.
  Refusal Close(TWindow& window);

  // The clock list's wake at `now`: the windows' own timers due before it,
  // then the clock list, then a window's timer due at that very instant.
  void Wake(int64_t now);
  // Time passes between wakes: every window's timer runs up to now, tick for
  // tick, whether its window is shown or hidden (the About title glides on in
  // the background, the bank's displays follow the amounts). A screen may
  // leave a hidden window's timer unwoken: the ticks it owes run here at the
  // next wake, before any event the player makes, and when it is shown.
  void AdvanceWindowTimers(int64_t now);
  // Call once the windows exist: their timers count from now on.
  void WatchWindows();

  // The refusal in words, naming what was refused, for a driver's error line.
  static std::string Describe(Refusal refusal, const std::string& what);
  // The same, naming the window where the refusal is the window's (not
  // shown, behind a modal one, no close box) and else "WINDOW.CONTROL".
  static std::string Describe(Refusal refusal, const TWindow& window, const TControl* control);

 private:
  // Every event first lets the windows' timers run up to its moment.
  void CatchUp();
  Refusal Deliverable(const TWindow& window) const;
  Refusal Usable(const TControl& c) const;

  TGameModel& game_;
  // The control the pointer rests on (the last one moved over or tapped),
  // only ever compared, never reached through.
  const TControl* resting_ = nullptr;
  // The windows with timers of their own, once they exist.
  std::vector<std::pair<TWindow*, class TWindowTimer*>> timers_;
};
