#include "ui/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// One side: the start of a length `size` within `extent` from `start`.
int Along(int start, int extent, int size) {
  return size <= extent ? start + (extent - size) / 2 : start;
}

// The frame's size: the window's own, and its frame's where the window system
// has given one (a framed shop under a window manager).
QSize FrameSize(const QWidget& window) {
  QSize frame = window.size();
  if (const QWindow* handle = window.windowHandle()) {
    const QMargins margins = handle->frameMargins();
    frame += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  }
  return frame;
}

// Watches its window for the first showing, places it then and goes.
class TFirstShowing : public QObject {
 public:
  explicit TFirstShowing(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      // Before the window system maps it: the window opens in its place.
      if (const QScreen* screen = window_.screen())
        window_.move(FrameTopLeft(screen->availableGeometry(), FrameSize(window_)));
      window_.removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

QPoint FrameTopLeft(const QRect& available, const QSize& frame) {
  return {Along(available.left(), available.width(), frame.width()),
          Along(available.top(), available.height(), frame.height())};
}

void PlaceWhenFirstShown(QWidget& window) { new TFirstShowing(window); }
