// The desktop's platform: the clock list wakes on inside a box that one of
// its own wakes opened (the virus's message, the music's error, the
// game-over question), as time passes in every modal loop on the driver's
// virtual time; a box answered is no longer shown, though its loop waits
// under one opened above it; and a box shows its text as it stands.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>

#include "core/clock_list.h"
#include "ui/qt_platform.h"

namespace {

// The box open now, or null.
QMessageBox* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

}  // namespace

TEST(QtPlatform, TheClocksWakeOnInsideABoxThatAWakeOpened) {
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
    if (QMessageBox* box = OpenBox()) {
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

TEST(QtPlatform, ABoxShowsItsTextAsItStands) {
  TQtPlatform platform(nullptr);
  platform.RouteBoxesThrough(platform);
  const std::string text = "Нет звука: <b>папка</b> & <i>";
  const std::function<void()> shows[] = {
      [&] { platform.ShowMessage(text); },
      [&] { platform.ShowWarning(text, "Внимание"); },
      [&] { platform.AskYesNo(text, "Game Over"); },
      [&] { platform.ShowError(text); },
  };
  for (const auto& show : shows) {
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
      if (QMessageBox* box = OpenBox()) {
        shown = box->text();
        format = box->textFormat();
        box->buttons().first()->click();
      }
    });
    show();
    EXPECT_EQ(shown.toStdString(), text);
    EXPECT_EQ(format, Qt::PlainText);
  }
}

TEST(QtPlatform, ABoxAnsweredUnderAnotherLoopIsNoLongerShown) {
  TQtPlatform platform(nullptr);
  platform.RouteBoxesThrough(platform);
  const std::string question = "Game over. Ещё раз?";
  bool shownWhileOpen = false;
  bool shownOnceAnswered = true;
  // Inside the question's loop a loop of its own opens (a window shown
  // modally under the question); the question is answered from there.
  QTimer::singleShot(0, [&] {
    shownWhileOpen = platform.BoxShown(question);
    QEventLoop above;
    QTimer::singleShot(0, [&] {
      if (QMessageBox* box = OpenBox()) box->button(QMessageBox::Yes)->click();
      shownOnceAnswered = platform.BoxShown(question);
      above.quit();
    });
    above.exec();
  });
  EXPECT_TRUE(platform.AskYesNo(question, "Game Over"));
  EXPECT_TRUE(shownWhileOpen);
  EXPECT_FALSE(shownOnceAnswered);
}
