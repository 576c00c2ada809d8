#pragma once
// Runs a function from the event loop once a widget has painted for the
// first time: work the first frame does not need waits until it is drawn.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

class TAfterFirstPaint : public QObject {
 public:
  // watched: a widget, or the application for the first paint of any widget.
  // The function runs at most once, and not at all if this object goes first.
  TAfterFirstPaint(QObject& watched, std::function<void()> then) : then_(std::move(then)) {
    watched.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_)
      QTimer::singleShot(0, this, std::exchange(then_, {}));
    return false;
  }

 private:
  std::function<void()> then_;
};
