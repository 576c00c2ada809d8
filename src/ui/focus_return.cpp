#include "ui/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void TakeFocus(QWidget& window) {
  window.raise();
  window.activateWindow();
}

TFocusReturn::TFocusReturn(QWidget& closing, QObject* parent)
    : QObject(parent),
      closing_(&closing),
      window_(QApplication::activeWindow()),
      control_(window_ ? window_->focusWidget() : nullptr) {
  closing.installEventFilter(this);
}

TFocusReturn::~TFocusReturn() {
  if (closing_) closing_->removeEventFilter(this);
}

bool TFocusReturn::eventFilter(QObject* watched, QEvent* event) {
  if (watched == closing_ && event->type() == QEvent::Hide) GiveBack();
  return false;
}

void TFocusReturn::GiveBack() {
  if (given_) return;
  given_ = true;
  if (parent()) deleteLater();
  if (!window_ || window_ == closing_ || !window_->isVisible()) return;
  QWidget* active = QApplication::activeWindow();
  if (active && active != closing_ && active != window_) return;
  // The control first, so that the window comes back with it, as it would
  // from the window system (not as a focus the player moved: a shop's item
  // shows no price for it).
  if (control_ && control_->window() == window_ && control_->isVisible() && control_->isEnabled())
    control_->setFocus(Qt::ActiveWindowFocusReason);
  window_->activateWindow();
}
