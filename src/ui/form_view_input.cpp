// What the player does to a window's widgets, reported to the game's front
// door: clicks, presses, pointer moves, keys, focus and closes. The toolkit's
// events become the game's; the front door decides what they do.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "ui/form_view.h"

KeyCode GameKey(const QKeyEvent& event) {
  const int qtKey = event.key();
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  // With a Cyrillic layout the letter keys report Cyrillic letters; the game
  // names keys by their place, as the Latin letter printed on them.
  static const QHash<quint32, KeyCode> kLetterByScanCode = [] {
    QHash<quint32, KeyCode> map;
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const quint32 first[] = {24, 38, 52};  // X11 keycodes of Q, A and Z
    for (int r = 0; r < 3; ++r)
      for (int i = 0; rows[r][i]; ++i) map.insert(first[r] + i, rows[r][i]);
    return map;
  }();
  if (qtKey > 0x7F && qtKey < 0x10000 && kLetterByScanCode.contains(event.nativeScanCode()))
    return kLetterByScanCode.value(event.nativeScanCode());
  switch (qtKey) {
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::Enter;
    case Qt::Key_Escape: return keys::Escape;
    default: return 0;
  }
}

PressWay TFormView::PressOf(const QWidget* widget) const {
  const TWidgetSpec* row = rowOf_.value(widget);
  if (!row) return qobject_cast<const QAbstractButton*>(widget) ? PressWay::Button : PressWay::None;
  return ::PressOf(row->kind, controlOf_.value(widget));
}

void TFormView::Press(QWidget* widget) {
  // A button's click reaches the front door through its signal.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->click();
  if (TControl* c = controlOf_.value(widget)) Report([c](TFrontDoor& door) { door.Click(*c); });
}

// Text or a picture to click: Space presses it, and the focus frame shows
// where the keyboard is. The toolkit's buttons and entries do their own.
bool TFormView::PressesByKey(QWidget* widget) const {
  const PressWay press = PressOf(widget);
  return press == PressWay::Link || press == PressWay::Picture;
}

bool TFormView::ReadByTab(const QWidget* widget) const {
  const TWidgetSpec* row = rowOf_.value(widget);
  return row && row->readByTab;
}

void TFormView::MoveOnSurfaceUnder(QWidget* widget) {
  TControl* c = controlOf_.value(widget);
  Report([this, c](TFrontDoor& door) { c ? door.Move(*c) : door.Move(*model_); });
}

void TFormView::Report(const std::function<void(TFrontDoor&)>& report) {
  if (!door_ || !model_) return;
  guard_([this, &report] { report(*door_); });
}

bool TFormView::HandleMouse(QWidget* widget, TControl* c, QEvent* event) {
  auto* me = static_cast<QMouseEvent*>(event);
  // Buttons and spin edits work the mouse themselves; every other control
  // takes the mouse events over its own surface, so they never reach the
  // panel under it.
  const bool isButton = qobject_cast<QAbstractButton*>(widget) != nullptr;
  const bool native = isButton || qobject_cast<QAbstractSpinBox*>(widget) != nullptr;
  switch (event->type()) {
    case QEvent::MouseMove:
      if (c) Report([c](TFrontDoor& door) { door.Move(*c); });
      return !native || me->buttons() == Qt::NoButton;
    case QEvent::MouseButtonPress: {
      pressed_ = widget;
      const MouseButton b = me->button() == Qt::RightButton    ? MouseButton::Right
                            : me->button() == Qt::MiddleButton ? MouseButton::Middle
                                                               : MouseButton::Left;
      if (c) Report([c, b](TFrontDoor& door) { door.MouseDown(*c, b); });
      return !native;
    }
    case QEvent::MouseButtonRelease: {
      const bool click = pressed_ == widget && me->button() == Qt::LeftButton &&
                         widget->rect().contains(me->position().toPoint());
      pressed_ = nullptr;
      // Buttons report their own clicks; other controls click on release.
      if (click && !isButton && c) Report([c](TFrontDoor& door) { door.Click(*c); });
      return !native;
    }
    default: return false;
  }
}

void TFormView::FocusIn(QWidget* widget, TControl* c, Qt::FocusReason why) {
  // Tab, a shortcut or a screen reader moving the focus is the player's; a
  // window that opens or comes back to the front gives itself the focus.
  const bool byPlayer = why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
                        why == Qt::ShortcutFocusReason || why == Qt::OtherFocusReason;
  if (c && c->OnMouseMove) HoverOnFocus(widget, *c, byPlayer ? FocusBy::Player : FocusBy::Window);
  // A label or picture draws no focus of its own: the frame shows where the
  // keyboard is.
  if (PressesByKey(widget) || ReadByTab(widget)) {
    if (!focusFrame_) focusFrame_ = new QFocusFrame(this);
    focusFrame_->setWidget(widget);
    focusFrame_->show();
  }
}

bool TFormView::HandleKey(QWidget* widget, TControl* c, QKeyEvent* ke) {
  const bool down = ke->type() == QEvent::KeyPress;
  if (ke->key() == Qt::Key_Space && c && PressesByKey(widget)) {
    if (down && !ke->isAutoRepeat()) Press(widget);
    return true;
  }
  const KeyCode key = GameKey(*ke);
  // A percentage entry hands its arrows to the model itself.
  if (!c || !key || qobject_cast<QAbstractSpinBox*>(widget)) return false;
  if (!down && ke->isAutoRepeat()) return false;
  Report([this, c, key, down](TFrontDoor& door) { door.Key(*model_, c, key, down); });
  // What Enter and Escape press, the front door has pressed already.
  return down && (key == keys::Enter || key == keys::Escape);
}

bool TFormView::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::FontChange) {
    if (auto* label = qobject_cast<QLabel*>(widget)) FitToCaption(label);
    return false;
  }
  if (!widget->isEnabled()) {
    // A disabled control takes no pointer: the move belongs to the surface
    // under it. (Disabled buttons would otherwise swallow it.)
    if (type != QEvent::MouseMove) return false;
    MoveOnSurfaceUnder(widget);
    return true;
  }
  TControl* c = controlOf_.value(widget);
  switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: return HandleMouse(widget, c, event);
    case QEvent::FocusIn:
      FocusIn(widget, c, static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::FocusOut:
      if (focusFrame_ && focusFrame_->widget() == widget) focusFrame_->setWidget(nullptr);
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return HandleKey(widget, c, static_cast<QKeyEvent*>(event));
    default: return false;
  }
}

bool TFormView::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip && status_) {
    status_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QWidget::event(event);
}

void TFormView::closeEvent(QCloseEvent* event) {
  // The game decides: most windows hide, the main window ends the program, a
  // window without a frame has no close box.
  event->ignore();
  if (model_)
    Report([this](TFrontDoor& door) { door.Close(*model_); });
  else
    hide();
}

void TFormView::keyPressEvent(QKeyEvent* event) {
  // A key no control took: the front door knows what Enter and Escape press.
  if (event->key() == Qt::Key_F2 && readFigures_) return readFigures_();
  const KeyCode key = GameKey(*event);
  if (model_ && door_ && (key == keys::Enter || key == keys::Escape))
    return Report([this, key](TFrontDoor& door) { door.Key(*model_, nullptr, key, true); });
  QWidget::keyPressEvent(event);
}

void TFormView::mouseMoveEvent(QMouseEvent*) {
  Report([this](TFrontDoor& door) { door.Move(*model_); });
}
