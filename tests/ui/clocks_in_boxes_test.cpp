// The clock list wakes on inside a box that one of its own wakes opened (the
// virus's message, the music's error, the game-over question): time passes
// in every modal loop, on the desktop as on the driver's virtual time.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "core/clock_list.h"
#include "ui/qt_platform.h"

TEST(QtClocks, WakeOnInsideABoxThatAWakeOpened) {
  TQtPlatform platform(nullptr);
  platform.RouteBoxesThrough(platform);
  TClockList clocks(platform);
  int wakes = 0;
  bool opened = false;
  // Visited last to first: the count, then the clock that opens the box once.
  clocks.Add("Box", 100, true, true, [&] {
    if (opened) return;
    opened = true;
    platform.ShowMessage("Вирус");
  });
  clocks.Add("Count", 100, true, true, [&] { ++wakes; });
  platform.StartClocks(&clocks, [&](int64_t now) { clocks.Wake(now); });

  int wakesInBox = -1;
  QTimer::singleShot(900, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        wakesInBox = wakes;
        box->button(QMessageBox::Ok)->click();
      }
  });
  QEventLoop loop;
  QTimer::singleShot(1200, &loop, &QEventLoop::quit);
  loop.exec();
  platform.StopClocks();

  ASSERT_TRUE(opened);
  // Opened at the first wake, some 100 ms in; some eight wakes later the box
  // is closed. A frozen list would have counted the first one alone.
  EXPECT_GE(wakesInBox, 4);
}
