// Renders the game's logo as the desktop icons of the package, one PNG per
// size in the layout of the hicolor icon theme:
//
//   kvarnus-render-icons [--maskable RRGGBB] OUTDIR NAME SIZE...
//
// writes OUTDIR/16x16/apps/NAME.png for SIZE 16, and so on. The
// logo is the one pictures::Draw paints for the game's own windows, so the
// menu shows the same picture as the title bar. With --maskable the icon is
// opaque, the logo in the middle of a square of that colour and within the
// circle of 80% of its side that a phone's home screen keeps whatever shape
// it cuts the icon to (the site's manifest, make web). Runs on any platform
// plugin; the build runs it offscreen.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include "ui/pictures.h"

namespace {

// A renamed or missing picture comes back fully transparent; an icon like
// that must not reach the menu.
bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

// The logo at 4/5 of the side, centred on an opaque square.
QImage Maskable(int size, const QColor& background) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(background);
  const int logo = size * 4 / 5;
  QPainter p(&icon);
  p.drawPixmap((size - logo) / 2, (size - logo) / 2, pictures::Draw("logo", {logo, logo}, 1));
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  int first = 1;
  QColor background;
  if (argc > 2 && QByteArray(argv[1]) == "--maskable") {
    background = QColor(QStringLiteral("#") + QString::fromLocal8Bit(argv[2]));
    if (!background.isValid()) {
      err << "not a colour: " << argv[2] << "\n";
      return 2;
    }
    first = 3;
  }
  if (argc < first + 3) {
    err << "usage: kvarnus-render-icons [--maskable RRGGBB] OUTDIR NAME SIZE...\n";
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[first]));
  const QString name = QString::fromLocal8Bit(argv[first + 1]);
  for (int i = first + 2; i < argc; ++i) {
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
    if (!isNumber || size < 1 || size > 1024) {
      err << "not an icon size: " << argv[i] << "\n";
      return 2;
    }
    const QString dir = out.filePath(QStringLiteral("%1x%1/apps").arg(size));
    if (!QDir().mkpath(dir)) {
      err << "cannot create " << dir << "\n";
      return 1;
    }
    const QImage icon = background.isValid() ? Maskable(size, background)
                                             : pictures::Draw("logo", {size, size}, 1).toImage();
    if (icon.size() != QSize(size, size) || !HasInk(icon)) {
      err << "the logo came out empty at " << size << " pixels\n";
      return 1;
    }
    const QString file = dir + "/" + name + ".png";
    if (!icon.save(file, "PNG")) {
      err << "cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}
