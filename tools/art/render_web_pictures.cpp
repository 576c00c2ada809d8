// Renders the pictures of the game in a browser (make web):
//
//   kvarnus-web-pictures OUTDIR
//
// Every picture a row of a window table names, at the size the Qt screen
// draws it (a picture row at its own size, a picture button's glyph at the
// button's icon size), with the same drawing code, at device pixel ratio 1
// and 2: OUTDIR/NAME-WxH.png and NAME-WxH@2x.png, for an animation one file
// a frame, NAME-WxH-fN.png and NAME-WxH-fN@2x.png. OUTDIR/pictures.json lists
// every picture, {"NAME-WxH": {"frames": n, "frameMs": ms}, ...}, so the page
// knows what there is without asking the server. Besides the rows, the logo
// as the program's icon (the page's icon in a browser's tab).
//
// The files are written as small as a lossless PNG gets cheaply: without an
// alpha channel where every pixel is opaque, with a palette where there are
// 256 colours or fewer, at zlib's strongest compression. Each is read back
// and compared with what was drawn.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>
#include <set>

#include "model/window_tables.h"
#include "ui/pictures.h"

namespace {

// The size the Qt screen gives a picture button's glyph (form_view.cpp).
constexpr QSize kGlyphSize(40, 40);
// The program's icon as the page shows it; the window system's other sizes
// of it have no place in a browser.
constexpr QSize kPageIconSize(32, 32);

struct Shown {
  QString name;
  QSize size;
  bool operator<(const Shown& other) const {
    if (name != other.name) return name < other.name;
    if (size.width() != other.size.width()) return size.width() < other.size.width();
    return size.height() < other.size.height();
  }
};

QString Stem(const Shown& shown) {
  return QStringLiteral("%1-%2x%3")
      .arg(shown.name)
      .arg(shown.size.width())
      .arg(shown.size.height());
}

// Every picture of every table at the size it is drawn, once each.
std::set<Shown> PicturesOfTheTables(QStringList& problems) {
  std::set<Shown> shown;
  const TFormSpec* forms[] = {&MainFormSpec(), &SplashFormSpec(), &AboutFormSpec(), &HardFormSpec(),
                              &SoftFormSpec(), &DefectFormSpec(), &BankFormSpec()};
  for (const TFormSpec* form : forms) {
    for (const TWidgetSpec& row : form->widgets) {
      if (!row.picture) continue;
      const QString name = QString::fromUtf8(row.picture);
      const QSize size =
          row.kind == WidgetKind::PictureButton ? kGlyphSize : QSize(row.width, row.height);
      if (size.isEmpty()) {
        problems
            << QStringLiteral("%1.%2: the picture %3 has no size").arg(form->name, row.name, name);
        continue;
      }
      shown.insert({name, size});
    }
  }
  shown.insert({QStringLiteral("logo"), kPageIconSize});
  return shown;
}

// The image in the smallest of the lossless forms PNG offers that fit it.
QImage Smallest(const QImage& drawn) {
  const QImage argb = drawn.convertToFormat(QImage::Format_ARGB32);
  bool opaque = true;
  QHash<QRgb, int> colours;
  for (int y = 0; y < argb.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[x]) != 255) opaque = false;
      if (colours.size() <= 256) colours.insert(line[x], 0);
    }
  }
  if (colours.size() <= 256) {
    QList<QRgb> table = colours.keys();
    std::sort(table.begin(), table.end());
    for (int i = 0; i < table.size(); ++i) colours[table[i]] = i;
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < argb.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      uchar* out = indexed.scanLine(y);
      for (int x = 0; x < argb.width(); ++x) out[x] = static_cast<uchar>(colours.value(line[x]));
    }
    return indexed;
  }
  return opaque ? argb.convertToFormat(QImage::Format_RGB32) : argb;
}

// A pixel of a PNG file as drawn, once both are plain ARGB: a fully
// transparent pixel may lose its colour, which nobody sees.
bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  for (int row = 0; row < x.height(); ++row) {
    const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col)
      if (p[col] != q[col] && (qAlpha(p[col]) != 0 || qAlpha(q[col]) != 0)) return false;
  }
  return true;
}

bool WritePng(const QImage& drawn, const QString& path, QTextStream& err) {
  const QImage image = Smallest(drawn);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(0);  // zlib's strongest compression: the files are small and drawn once
  if (!writer.write(image)) {
    err << "cannot encode " << path << ": " << writer.errorString() << "\n";
    return false;
  }
  buffer.close();
  QImage back;
  if (!back.loadFromData(bytes, "png") || !SamePixels(back, drawn)) {
    err << path << ": the PNG does not read back as drawn\n";
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
      !file.flush()) {
    err << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawn off screen, on any machine, with or without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 2) {
    err << "usage: kvarnus-web-pictures OUTDIR\n";
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    err << "cannot create " << out.path() << "\n";
    return 1;
  }
  QStringList problems;
  const std::set<Shown> shown = PicturesOfTheTables(problems);
  for (const QString& problem : problems) err << problem << "\n";
  bool ok = problems.isEmpty();

  QJsonObject index;
  for (const Shown& picture : shown) {
    const QString stem = Stem(picture);
    const int frames = pictures::FrameCount(picture.name);
    for (int f = 0; f < frames; ++f) {
      const QString file = frames > 1 ? QStringLiteral("%1-f%2").arg(stem).arg(f) : stem;
      for (const qreal dpr : {1.0, 2.0}) {
        const QImage drawn = pictures::Draw(picture.name, picture.size, dpr, f).toImage();
        const QString suffix = dpr == 1.0 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
        ok &= WritePng(drawn, out.filePath(file + suffix), err);
      }
    }
    index.insert(stem,
                 QJsonObject{{"frames", frames}, {"frameMs", pictures::FrameMs(picture.name)}});
  }

  QFile json(out.filePath(QStringLiteral("pictures.json")));
  if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      json.write(QJsonDocument(index).toJson(QJsonDocument::Indented)) < 0 || !json.flush()) {
    err << "cannot write " << json.fileName() << "\n";
    ok = false;
  }
  return ok ? 0 : 1;
}
