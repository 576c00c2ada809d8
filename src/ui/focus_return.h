#pragma once
// The keyboard focus of the game's boxes and modal windows. Each takes the
// focus when it opens, whoever opens it (a click, a key or a clock), and
// gives it back when it closes to where it was when it opened: the window
// that was active then and its focused control.
#include <QObject>
#include <QPointer>

class QWidget;

// Brings a window just shown to the front with the keyboard focus. The
// toolkit activates a window of its own only when it is modal; a box without
// an owner would open behind the focus, unread and unanswerable by keys.
void TakeFocus(QWidget& window);

// Watches a box or a window shown modally from before it opens; once it is
// hidden, gives the focus back. It gives nothing back to a window that is
// gone or hidden meanwhile, nor when the player has gone to another window
// (only the closing one, or none, may be active then). With a parent (the
// window it watches, which outlives one showing) it deletes itself then.
class TFocusReturn : public QObject {
 public:
  explicit TFocusReturn(QWidget& closing, QObject* parent = nullptr);
  ~TFocusReturn() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GiveBack();

  QPointer<QWidget> closing_;
  QPointer<QWidget> window_;
  QPointer<QWidget> control_;
  bool given_ = false;
};
