#pragma once
// Counts paint events of every widget below a window, for the checks that
// unchanged game state repaints nothing.
#include <QEvent>
#include <QObject>
#include <QWidget>

class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
  }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};
