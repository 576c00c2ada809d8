// Кварнус: start the game on the desktop.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "model/window_tables.h"
#include "music/music_module_player.h"
#include "ui/after_first_paint.h"
#include "ui/first_paint.h"
#include "ui/fonts.h"
#include "ui/game_style.h"
#include "ui/pictures.h"
#include "ui/qt_game.h"

int main(int argc, char** argv) {
  // The window repaints a few hundred pixels a second (the mood gauge). With
  // the X server's shared-memory images every repaint waits for the server
  // to be done with the last one, a round trip and two more wake-ups a
  // second; plain images over the connection cost no more for so little.
  // Only when the platform plugin is xcb does the variable mean anything.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  TGameStyle::Install();
  // The splash's pictures are drawn on the toolkit's thread pool while the
  // toolkit loads the fonts and builds the splash window.
  const QScreen* screen = QGuiApplication::primaryScreen();
  for (const TWidgetSpec& row : SplashFormSpec().widgets)
    if (row.picture)
      pictures::DrawAhead(QString::fromUtf8(row.picture), {row.width, row.height},
                          screen ? screen->devicePixelRatio() : 1.0);
  QApplication::setApplicationName("kvarnus");
  QGuiApplication::setDesktopFileName("io.github.kvarnus.Kvarnus");  // the menu entry's name
  QTranslator qtRussian;
  if (qtRussian.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtRussian);
  for (const QString& font : InstallFontSubstitutes())
    std::fprintf(stderr, "kvarnus: no installed substitute for the font \"%s\"\n",
                 font.toUtf8().constData());
  // The icon is drawn once the first frame is on the screen: five sizes of
  // a drawing, which the splash (a window without a frame) does not need.
  TAfterFirstPaint setIcon(app, [] {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(pictures::Draw("logo", {size, size}, 1));
    QApplication::setWindowIcon(icon);
  });
  // The start-up report goes in after the work that waits for the first
  // frame: the application's filters are asked newest first, so the report
  // takes the frame's time before that work runs, not after.
  first_paint::InstallIfAsked();

#if defined(__GLIBC__)
  // Three seconds in, the splash is gone and the windows are built: what
  // the start-up freed (some 0.4 MB of the heap's pages) goes back to the
  // system instead of waiting on the heap for a use that does not come.
  QTimer::singleShot(3000, [] { malloc_trim(0); });
#endif
  TQtGame game(std::make_unique<TMusicModulePlayer>());
  game.Start();
  return QApplication::exec();
}
