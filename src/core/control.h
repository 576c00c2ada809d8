#pragma once
// The control model: each window of the game is a TWindow whose controls are
// TControl members holding only what the game reads or writes. A setter that
// receives the value already held does nothing and tells nobody, so whoever
// mirrors the model onto a screen hears of real changes only.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class Prop { Visible, Enabled, Caption, Left, Top, FontColor, Position, Value };
enum class FontColor { WindowText, Black, Red };
enum class MouseButton { Left, Right, Middle };
enum class ControlKind { Label, Button, Panel, Picture, Gauge, Edit };

// Keys are the toolkit's virtual-key codes: 'A'..'Z' for letters.
using KeyCode = int;
namespace keys {
constexpr KeyCode Enter = 0x0D;
constexpr KeyCode Escape = 0x1B;
constexpr KeyCode Up = 0x26;
constexpr KeyCode Down = 0x28;
}  // namespace keys

class TWindow;
struct TFormSpec;

class TControl {
 public:
  // Made through TWindow::Make, which owns every control of its window.
  TControl(TWindow& window, std::string name, ControlKind kind, TControl* parent);
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  TControl* Parent() const { return parent_; }
  TWindow& Window() const { return window_; }

  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  const std::string& Caption() const { return caption_; }
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  FontColor Color() const { return color_; }
  int32_t Position() const { return position_; }
  int32_t Value() const { return value_; }

  void SetVisible(bool v);
  void SetEnabled(bool v);
  void SetCaption(std::string_view v);
  void SetCaptionNumber(int32_t v);  // plain decimal, "-" when negative
  void SetLeft(int32_t v);
  void SetTop(int32_t v);
  void SetColor(FontColor v);
  // Gauges and spin edits clamp what they are given into their range.
  void SetPosition(int32_t v);
  void SetValue(int32_t v);
  void SetRange(int32_t min, int32_t max);

  // Visible with every parent and the window shown: what the player can reach.
  bool Showing() const;
  // Showing and enabled along the whole parent chain: takes clicks and keys.
  bool Usable() const;

  // Event handlers, bound by the window that owns the control.
  std::function<void()> OnClick;
  std::function<void(MouseButton)> OnMouseDown;
  std::function<void()> OnMouseMove;
  std::function<void(KeyCode)> OnKeyDown;
  std::function<void(KeyCode)> OnKeyUp;
  std::function<void(std::string_view)> OnTextEntered;  // edits: text typed, focus left

 private:
  void Changed(Prop p);
  int32_t Clamp(int32_t v) const;

  TWindow& window_;
  std::string name_;
  ControlKind kind_;
  TControl* parent_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  int32_t left_ = 0;
  int32_t top_ = 0;
  FontColor color_ = FontColor::WindowText;
  int32_t position_ = 0;
  int32_t value_ = 0;
  int32_t min_ = INT32_MIN;
  int32_t max_ = INT32_MAX;
};

// Where a pointer move over c lands: a disabled control takes no pointer
// events, so the move goes to the surface under it, the nearest parent that
// takes them; null for the window's own surface.
TControl* PointerMoveTarget(TControl& c);

class TWindow {
 public:
  using ChangeListener = std::function<void(TControl&, Prop)>;

  explicit TWindow(std::string name) : name_(std::move(name)) {}
  // A control for every row of the window's table, in its order, each at the
  // row's start values.
  explicit TWindow(const TFormSpec& table);
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;
  virtual ~TWindow() = default;

  const std::string& Name() const { return name_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // The title-bar close box, and a handler closing its window: hides the
  // window. A window shown modally is only asked to close: it stays shown,
  // and modal, until its modal loop has the turn again (every box and window
  // opened inside it closed, the handler that opened them returned); the loop
  // then ends and the window hides. A second close meanwhile does nothing.
  virtual void Close();
  // For the span of a modal showing (TModalGuard): while on, Close only asks.
  void SetShownModally(bool on);
  // A close was asked of the window shown modally and its loop has not yet ended.
  bool CloseAsked() const { return closeAsked_; }

  // Creates a control of this window; controls live as long as the window.
  TControl& Make(std::string name, ControlKind kind, TControl* parent = nullptr);
  TControl* Find(std::string_view name) const;
  // The control of that name, which the window's table must have.
  TControl& Control(std::string_view name) const;
  // STEM1 .. STEMn, in that order.
  template <size_t N>
  std::array<TControl*, N> Numbered(const std::string& stem) const {
    std::array<TControl*, N> controls{};
    for (size_t i = 0; i < N; ++i) controls[i] = &Control(stem + std::to_string(i + 1));
    return controls;
  }

  // A title bar with a close box; a window drawn without a frame has none.
  bool Framed() const { return framed_; }
  // What Enter presses when no button has the focus, and what Escape
  // presses; null where the window has none.
  TControl* DefaultButton() const { return defaultButton_; }
  TControl* CancelButton() const { return cancelButton_; }
  const std::vector<TControl*>& Controls() const { return controls_; }

  // One listener per window (the screen binding); null when headless.
  void SetChangeListener(ChangeListener l) { listener_ = std::move(l); }
  // Told of every change of the window's visibility, and of a close asked
  // of it while shown modally, in the order added (the screen's mirror, a
  // modal loop waiting for its end, a timer that runs while it is shown).
  // The id removes the listener again.
  enum class Change { Shown, Hidden, CloseAsked };
  using Listener = std::function<void(Change)>;
  int AddListener(Listener l);
  // Shown (true) and hidden (false) only.
  using VisibilityListener = std::function<void(bool)>;
  int AddVisibilityListener(VisibilityListener l);
  void RemoveListener(int id);
  void RemoveVisibilityListener(int id) { RemoveListener(id); }
  std::function<void()> OnMouseMove;  // the window's own surface

 private:
  friend class TControl;
  void Notify(TControl& c, Prop p) {
    if (listener_) listener_(c, p);
  }
  void Tell(Change change);

  std::string name_;
  bool framed_ = true;
  TControl* defaultButton_ = nullptr;
  TControl* cancelButton_ = nullptr;
  bool visible_ = false;
  std::deque<TControl> owned_;
  std::vector<TControl*> controls_;
  ChangeListener listener_;
  bool shownModally_ = false;
  bool closeAsked_ = false;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListenerId_ = 0;
};
