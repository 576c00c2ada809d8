// Repaints the refresh tick causes when nothing changes: the main window is
// built offscreen as in the game, the game state is held still, and the paint
// events of its controls are counted over 600 refresh ticks, each followed by
// the event processing the real event loop would do between ticks.
//
//   kvarnus-repaint-count [TICKS]     (default 600)
//
// Prints "repaints of unchanged controls: N", then the paints one real change
// (the cash display) causes, to show the count is live.
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "model/frm_main.h"
#include "support/paint_counter.h"
#include "support/silent_media.h"
#include "ui/fonts.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  const int ticks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;

  TQtGame game(std::make_unique<TSilentMedia>());
  game.Start(/*withSplash=*/false);
  TFormView* main = game.View("frmMain");
  if (!main) {
    std::fprintf(stderr, "the main window was not built\n");
    return 1;
  }
  TGame& state = game.Game();
  state.GameState.Mood = 1000000;  // nothing moves while we count
  state.frmMain->UpdataTimer();
  // The first show paints the window when the event loop gets to it; let that
  // pass, as it has long before a player looks.
  QEventLoop settle;
  QTimer::singleShot(500, &settle, &QEventLoop::quit);
  settle.exec();

  TPaintCounter counter(main);
  for (int i = 0; i < ticks; ++i) {
    state.frmMain->UpdataTimer();
    QApplication::processEvents();
  }
  const int unchanged = counter.paints;
  state.GameState.Money += 1;
  state.frmMain->UpdataTimer();
  QApplication::processEvents();
  std::printf("repaints of unchanged controls: %d\n", unchanged);
  std::printf("repaints after one change of the cash: %d\n", counter.paints - unchanged);
  return 0;
}
