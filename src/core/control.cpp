#include "core/control.h"

#include <stdexcept>

#include "core/window_table.h"

#include <algorithm>
#include <charconv>

TControl::TControl(TWindow& window, std::string name, ControlKind kind, TControl* parent)
    : window_(window), name_(std::move(name)), kind_(kind), parent_(parent) {}

void TControl::Changed(Prop p) { window_.Notify(*this, p); }

void TControl::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Changed(Prop::Visible);
}

void TControl::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Changed(Prop::Enabled);
}

void TControl::SetCaption(std::string_view v) {
  if (caption_ == v) return;
  caption_.assign(v);
  Changed(Prop::Caption);
}

void TControl::SetCaptionNumber(int32_t v) {
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  SetCaption(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

void TControl::SetLeft(int32_t v) {
  if (left_ == v) return;
  left_ = v;
  Changed(Prop::Left);
}

void TControl::SetTop(int32_t v) {
  if (top_ == v) return;
  top_ = v;
  Changed(Prop::Top);
}

void TControl::SetColor(FontColor v) {
  if (color_ == v) return;
  color_ = v;
  Changed(Prop::FontColor);
}

int32_t TControl::Clamp(int32_t v) const { return std::clamp(v, min_, max_); }

void TControl::SetPosition(int32_t v) {
  v = Clamp(v);
  if (position_ == v) return;
  position_ = v;
  Changed(Prop::Position);
}

void TControl::SetValue(int32_t v) {
  v = Clamp(v);
  if (value_ == v) return;
  value_ = v;
  Changed(Prop::Value);
}

void TControl::SetRange(int32_t min, int32_t max) {
  min_ = min;
  max_ = max;
  SetPosition(position_);
  SetValue(value_);
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return window_.Visible();
}

bool TControl::Usable() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return Showing();
}

void TWindow::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Tell(v ? Change::Shown : Change::Hidden);
}

void TWindow::Close() {
  if (!shownModally_) return SetVisible(false);
  if (closeAsked_) return;
  closeAsked_ = true;
  Tell(Change::CloseAsked);
}

void TWindow::SetShownModally(bool on) {
  shownModally_ = on;
  closeAsked_ = false;
}

void TWindow::Tell(Change change) {
  // A listener may remove itself or others while it is told: those removed
  // meanwhile are not told.
  std::vector<int> ids;
  for (const auto& [id, l] : listeners_) ids.push_back(id);
  for (int id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == listeners_.end()) continue;
    Listener l = it->second;  // a copy: the list may change under the call
    l(change);
  }
}

int TWindow::AddListener(Listener l) {
  listeners_.emplace_back(++nextListenerId_, std::move(l));
  return nextListenerId_;
}

int TWindow::AddVisibilityListener(VisibilityListener l) {
  return AddListener([l = std::move(l)](Change change) {
    if (change != Change::CloseAsked) l(change == Change::Shown);
  });
}

void TWindow::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

TControl& TWindow::Make(std::string name, ControlKind kind, TControl* parent) {
  TControl& c = owned_.emplace_back(*this, std::move(name), kind, parent);
  controls_.push_back(&c);
  return c;
}

TControl* TWindow::Find(std::string_view name) const {
  for (TControl* c : controls_)
    if (c->Name() == name) return c;
  return nullptr;
}

TControl* PointerMoveTarget(TControl& c) {
  // Disabled is disabled along the parent chain, as in the toolkit.
  auto takesPointer = [](const TControl* t) {
    for (; t; t = t->Parent())
      if (!t->Enabled()) return false;
    return true;
  };
  TControl* target = &c;
  while (target && !takesPointer(target)) target = target->Parent();
  return target;
}

const char* WidgetKindName(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Label: return "label";
    case WidgetKind::Button: return "button";
    case WidgetKind::PictureButton: return "picturebutton";
    case WidgetKind::Mark: return "mark";
    case WidgetKind::Panel: return "panel";
    case WidgetKind::Picture: return "picture";
    case WidgetKind::Gauge: return "gauge";
    case WidgetKind::ProgressBar: return "progressbar";
    case WidgetKind::StatusBar: return "statusbar";
    case WidgetKind::SpinEdit: return "spinedit";
  }
  return "label";
}

namespace {

ControlKind KindOf(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Button:
    case WidgetKind::PictureButton:
    case WidgetKind::Mark: return ControlKind::Button;
    case WidgetKind::Panel: return ControlKind::Panel;
    case WidgetKind::Picture: return ControlKind::Picture;
    case WidgetKind::Gauge:
    case WidgetKind::ProgressBar: return ControlKind::Gauge;
    case WidgetKind::SpinEdit: return ControlKind::Edit;
    case WidgetKind::Label:
    case WidgetKind::StatusBar: break;
  }
  return ControlKind::Label;
}

// The game tells only black and red text apart from the system's own colour.
FontColor FontColorOf(uint32_t rgb) {
  if (rgb == colors::Red) return FontColor::Red;
  if (rgb == colors::Black) return FontColor::Black;
  return FontColor::WindowText;
}

}  // namespace

TWindow::TWindow(const TFormSpec& table) : name_(table.name), framed_(!table.borderless) {
  for (const TWidgetSpec& row : table.widgets) {
    TControl* parent = row.parent ? &Control(row.parent) : nullptr;
    TControl& c = Make(row.name, KindOf(row.kind), parent);
    c.SetCaption(row.caption);
    c.SetLeft(row.left);
    c.SetTop(row.top);
    c.SetVisible(row.visible);
    c.SetEnabled(row.enabled);
    c.SetColor(FontColorOf(row.color));
  }
  if (table.defaultButton) defaultButton_ = &Control(table.defaultButton);
  if (table.cancelButton) cancelButton_ = &Control(table.cancelButton);
}

TControl& TWindow::Control(std::string_view name) const {
  if (TControl* c = Find(name)) return *c;
  throw std::logic_error("the table of " + name_ + " has no row " + std::string(name));
}
