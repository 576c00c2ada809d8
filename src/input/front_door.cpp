#include "input/front_door.h"

#include "core/platform.h"
#include "core/window_timer.h"
#include "input/control_view.h"
#include "model/frm_main.h"
#include "model/game_model.h"

namespace {

// The row of the window's table the control was built from; null where the
// game has no such window.
const TWidgetSpec* RowOf(const TGameModel& game, const TControl& c) {
  for (const TGameModel::TWindowEntry& entry : game.WindowEntries()) {
    if (entry.window != &c.Window()) continue;
    for (const TWidgetSpec& row : entry.table().widgets)
      if (row.name && c.Name() == row.name) return &row;
  }
  return nullptr;
}

}  // namespace

TFrontDoor::TFrontDoor(TGameModel& game) : game_(game) {}

Refusal TFrontDoor::Deliverable(const TWindow& window) const {
  if (!window.Visible()) return Refusal::WindowNotShown;
  if (!game_.Modals.Accepts(window)) return Refusal::BehindModal;
  return Refusal::None;
}

bool TFrontDoor::Accepts(const TWindow& window) const {
  return Deliverable(window) == Refusal::None;
}

Refusal TFrontDoor::Usable(const TControl& c) const {
  if (Refusal r = Deliverable(c.Window()); r != Refusal::None) return r;
  return c.Usable() ? Refusal::None : Refusal::ControlNotUsable;
}

Refusal TFrontDoor::MouseDown(TControl& c, MouseButton button) {
  CatchUp();
  if (Refusal r = Usable(c); r != Refusal::None) return r;
  if (c.OnMouseDown) c.OnMouseDown(button);
  return Refusal::None;
}

Refusal TFrontDoor::Click(TControl& c) {
  CatchUp();
  if (Refusal r = Usable(c); r != Refusal::None) return r;
  if (c.OnClick) c.OnClick();
  return Refusal::None;
}

Refusal TFrontDoor::Move(TControl& c) {
  CatchUp();
  if (Refusal r = Deliverable(c.Window()); r != Refusal::None) return r;
  if (!c.Showing()) return Refusal::ControlHidden;
  resting_ = &c;
  if (TControl* target = PointerMoveTarget(c)) {
    if (target->OnMouseMove) target->OnMouseMove();
  } else if (c.Window().OnMouseMove) {
    c.Window().OnMouseMove();
  }
  return Refusal::None;
}

Refusal TFrontDoor::Move(TWindow& window) {
  CatchUp();
  if (Refusal r = Deliverable(window); r != Refusal::None) return r;
  resting_ = nullptr;
  if (window.OnMouseMove) window.OnMouseMove();
  return Refusal::None;
}

Refusal TFrontDoor::Tap(TControl& c) {
  CatchUp();
  if (Refusal r = Deliverable(c.Window()); r != Refusal::None) return r;
  if (!c.Showing()) return Refusal::ControlHidden;
  TControl* target = PointerMoveTarget(c);
  const bool showsOnMove =
      target ? target->OnMouseMove != nullptr : c.Window().OnMouseMove != nullptr;
  const bool arrives = resting_ != &c;
  resting_ = &c;
  if (arrives && showsOnMove) return Move(c);
  // Otherwise a click, as the mouse's: the button goes down, then up.
  if (!c.Usable()) return Refusal::None;
  if (Refusal r = MouseDown(c, MouseButton::Left); r != Refusal::None) return r;
  return Click(c);
}

Refusal TFrontDoor::Key(TWindow& window, TControl* focus, KeyCode key, bool down) {
  CatchUp();
  if (Refusal r = focus ? Usable(*focus) : Deliverable(window); r != Refusal::None) return r;
  if (focus) {
    auto& handler = down ? focus->OnKeyDown : focus->OnKeyUp;
    if (handler) handler(key);
  }
  // The handler may have opened a modal window over this one.
  if (!down || !Accepts(window)) return Refusal::None;
  TControl* press =
      key == keys::Enter
          ? (focus && focus->Kind() == ControlKind::Button ? focus : window.DefaultButton())
      : key == keys::Escape ? window.CancelButton()
                            : nullptr;
  if (press && press->Usable() && press->OnClick) press->OnClick();
  return Refusal::None;
}

Refusal TFrontDoor::Type(TControl& c, std::string_view text) {
  CatchUp();
  if (Refusal r = Deliverable(c.Window()); r != Refusal::None) return r;
  if (c.Kind() != ControlKind::Edit) return Refusal::NotAnEdit;
  if (!c.Usable()) return Refusal::ControlNotUsable;
  if (c.OnTextEntered) c.OnTextEntered(text);
  return Refusal::None;
}

Refusal TFrontDoor::Focus(TControl& c, FocusBy by) {
  CatchUp();
  if (Refusal r = Usable(c); r != Refusal::None) return r;
  // As every screen shows it: the control's view decides.
  const TWidgetSpec* row = RowOf(game_, c);
  if (!row || !TakesFocus(*row, &c)) return Refusal::NotFocusable;
  // The focus a window gives itself as it opens or comes to the front shows
  // nothing, as the pointer that is not there would not.
  if (by == FocusBy::Player && c.OnMouseMove) c.OnMouseMove();
  return Refusal::None;
}

Refusal TFrontDoor::Close(TWindow& window) {
  CatchUp();
  if (Refusal r = Deliverable(window); r != Refusal::None) return r;
  // The main window closes through the window system (Alt+F4) all the same.
  if (!window.Framed() && &window != game_.frmMain.get()) return Refusal::NoCloseBox;
  window.Close();
  return Refusal::None;
}

void TFrontDoor::Wake(int64_t now) {
  AdvanceWindowTimers(now - 1);
  game_.frmMain->Timers.Wake(now);
  AdvanceWindowTimers(now);
}

void TFrontDoor::AdvanceWindowTimers(int64_t now) {
  if (game_.Platform.Ended()) return;
  for (const auto& [window, timer] : timers_) timer->AdvanceTo(now);
}

void TFrontDoor::CatchUp() { AdvanceWindowTimers(game_.Platform.NowMs()); }

void TFrontDoor::WatchWindows() {
  timers_ = game_.WindowTimers();
  const int64_t now = game_.Platform.NowMs();
  for (const auto& [window, timer] : timers_) {
    timer->StartAt(now);
    // A window comes up showing what its timer has made by now.
    window->AddVisibilityListener([this](bool on) {
      if (on) CatchUp();
    });
  }
}

std::string TFrontDoor::Describe(Refusal refusal, const TWindow& window, const TControl* control) {
  const bool ofWindow = refusal == Refusal::WindowNotShown || refusal == Refusal::BehindModal ||
                        refusal == Refusal::NoCloseBox || !control;
  return Describe(refusal, ofWindow ? window.Name() : window.Name() + "." + control->Name());
}

std::string TFrontDoor::Describe(Refusal refusal, const std::string& what) {
  switch (refusal) {
    case Refusal::None: return what + " takes the event";
    case Refusal::WindowNotShown: return what + " is not shown";
    case Refusal::BehindModal: return what + " stands behind a modal window or box";
    case Refusal::ControlNotUsable: return what + " is hidden, disabled or inside a hidden parent";
    case Refusal::ControlHidden: return what + " is hidden or inside a hidden parent";
    case Refusal::NotAnEdit: return what + " is not an edit";
    case Refusal::NotFocusable:
      return what +
             " takes no focus: it is a label, picture or panel without a click, not read by Tab";
    case Refusal::NoCloseBox: return what + " is drawn without a frame: it has no close box";
  }
  return what;
}
