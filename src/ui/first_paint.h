#pragma once
// Start-up timing: with KVARNUS_REPORT_FIRST_PAINT set in the environment the
// first frame of any window prints
//   first paint: <CLOCK_MONOTONIC nanoseconds>
// to the standard error, once. Without the variable nothing is installed.
// The time is taken once the first paint event has been handled and the
// frame handed to the window system, not when the event arrives: a window
// that loads its fonts as it draws its first labels pays for them before.
// Header-only, so that the bare toolkit program of the benchmark uses the
// very same hook as the game.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace first_paint {

class TReporter : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint || done_) return false;
    done_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    // Zero time: the loop's next turn, after the paint event's whole frame.
    QTimer::singleShot(0, this, [this] {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      std::fprintf(stderr, "first paint: %lld\n",
                   static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fflush(stderr);
      deleteLater();
    });
    return false;
  }

 private:
  bool done_ = false;
};

// Call once the application object has been made, after anything else that
// waits on the application for the first paint (TAfterFirstPaint): filters
// are asked newest first, so the report's time is the frame's own and not
// the frame's plus the work queued behind it.
inline void InstallIfAsked() {
  if (qEnvironmentVariableIsEmpty("KVARNUS_REPORT_FIRST_PAINT")) return;
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new TReporter);
}

}  // namespace first_paint
