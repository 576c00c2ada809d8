// Renders every picture of the game into PNG files, at 100% and 200% scale,
// so they can be looked at without starting the game:
//
//   kvarnus-picture-preview OUTDIR
//
// Besides the single pictures it writes two mock-ups that put them where the
// game shows them: the splash window and the right-hand column of the main
// window (mock.splash@*.png, mock.buttons@*.png); and two sheets of the
// simulated computer's pictures: its icons at 100%, 150% and 200% density
// (mock.desktop-icons.png) and the frames of the scan animation
// (mock.scan-frames.png).
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include "ui/pictures.h"

namespace {

struct Shot {
  QString name;
  QSize size;
  QString file;  // file name stem
};

const QList<Shot> kShots = {
    {"logo", {16, 16}, "logo"},
    {"logo", {41, 41}, "logo-41"},
    {"logo", {46, 51}, "logo-46x51"},
    {"logo", {64, 64}, "logo-64"},
    {"face.laughing", {21, 21}, "face.laughing"},
    {"face.tearful", {21, 21}, "face.tearful"},
    {"face.bewildered", {21, 21}, "face.bewildered"},
    {"face.shocked", {21, 21}, "face.shocked"},
    {"glyph.hardware", {40, 40}, "glyph.hardware"},
    {"glyph.software", {40, 40}, "glyph.software"},
    {"glyph.disco", {40, 40}, "glyph.disco"},
    {"glyph.bank", {40, 40}, "glyph.bank"},
    {"splash.background", {451, 331}, "splash.background"},
    {"splash.inset", {121, 101}, "splash.inset"},
    {"about.photo", {206, 271}, "about.photo"},
    {"icon.computer", {32, 32}, "icon.computer"},
    {"icon.doom", {32, 32}, "icon.doom"},
    {"icon.antivirus", {32, 32}, "icon.antivirus"},
    {"icon.recycle", {32, 32}, "icon.recycle"},
    {"icon.internet", {32, 32}, "icon.internet"},
    {"icon.harddisk", {32, 32}, "icon.harddisk"},
    {"icon.cdrom", {32, 32}, "icon.cdrom"},
    {"icon.floppy", {32, 32}, "icon.floppy"},
    {"icon.soundcard", {31, 31}, "icon.soundcard"},
    {"icon.speakers", {31, 31}, "icon.speakers"},
    {"icon.modem", {31, 31}, "icon.modem"},
    {"browser.logo", {31, 31}, "browser.logo"},
    {"portal.member", {171, 126}, "portal.member"},
    {"dosug.banner", {231, 31}, "dosug.banner"},
    {"dosug.photo", {111, 176}, "dosug.photo"},
    {"scan.search", {26, 26}, "scan.search"},
};

// The simulated computer's icons, in rows at 100%, 150% and 200% of their
// size, on the desktop's blue and on a window's white.
const QStringList kDesktopIcons = {"icon.computer", "icon.doom",     "icon.antivirus",
                                   "icon.recycle",  "icon.internet", "icon.harddisk",
                                   "icon.cdrom",    "icon.floppy",   "icon.soundcard",
                                   "icon.speakers", "icon.modem",    "browser.logo"};

QString Suffix(qreal dpr) { return QStringLiteral("@%1x.png").arg(dpr); }

bool Save(const QPixmap& pixmap, const QString& path) {
  if (!pixmap.save(path, "PNG")) {
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

QPixmap Canvas(QSize size, qreal dpr, const QColor& fill) {
  QPixmap canvas(size * dpr);
  canvas.setDevicePixelRatio(dpr);
  canvas.fill(fill);
  return canvas;
}

// The splash window as the game lays it out.
QPixmap SplashMock(qreal dpr) {
  QPixmap canvas = Canvas({461, 341}, dpr, QColor(0, 84, 227));
  QPainter p(&canvas);
  p.drawPixmap(5, 5, pictures::Draw("splash.background", {451, 331}, dpr));
  p.drawPixmap(150, 175, pictures::Draw("splash.inset", {121, 101}, dpr));
  p.drawPixmap(200, 30, pictures::Draw("logo", {41, 41}, dpr));
  p.fillRect(QRect(190, 275, 78, 25), QColor(255, 255, 255));
  QFont font = p.font();
  font.setPixelSize(21);
  font.setBold(true);
  font.setItalic(true);
  p.setFont(font);
  p.setPen(QColor(245, 117, 73));
  p.drawText(QRect(190, 275, 78, 25), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Загрузка"));
  p.fillRect(QRect(45, 305, 371, 16), QColor(255, 255, 255));
  p.fillRect(QRect(45, 305, 230, 16), QColor(0, 160, 0));
  return canvas;
}

// The picture buttons and the mood faces on the main window's grey.
QPixmap ButtonsMock(qreal dpr) {
  QPixmap canvas = Canvas({300, 400}, dpr, QColor(192, 192, 192));
  QPainter p(&canvas);
  QFont font = p.font();
  font.setPixelSize(11);
  p.setFont(font);
  const QList<QPair<QString, QString>> buttons = {
      {"glyph.hardware", QStringLiteral("Магазин Железа")},
      {"glyph.software", QStringLiteral("Магазин Софта")},
      {"glyph.disco", QStringLiteral("Дискотека 200$")},
      {"glyph.disco", QStringLiteral("Развлечся")},
      {"glyph.bank", QStringLiteral("Банк")},
  };
  int y = 6;
  for (const auto& [glyph, caption] : buttons) {
    const QRect r(6, y, 146, 56);
    p.fillRect(r, QColor(212, 208, 200));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawPixmap(r.left() + 8, r.top() + 8, pictures::Draw(glyph, {40, 40}, dpr));
    p.setPen(Qt::black);
    p.drawText(r.adjusted(54, 0, 0, 0), Qt::AlignVCenter, caption);
    y += 60;
  }
  // Title bar strip with the logo, and the faces row.
  p.fillRect(QRect(160, 6, 134, 16), QColor(0, 102, 204));
  p.drawPixmap(160, 6, pictures::Draw("logo", {16, 16}, dpr));
  p.setPen(Qt::white);
  QFont bold = font;
  bold.setBold(true);
  p.setFont(bold);
  p.drawText(QRect(180, 6, 110, 16), Qt::AlignVCenter, QStringLiteral("Кварнус v 2.34"));
  const QStringList faces = {"face.laughing", "face.tearful", "face.bewildered", "face.shocked"};
  int x = 164;
  for (const QString& face : faces) {
    p.drawPixmap(x, 40, pictures::Draw(face, {21, 21}, dpr));
    x += 28;
  }
  // The bewildered face's frames in a row.
  for (int f = 0; f < pictures::FrameCount("face.bewildered"); ++f) {
    p.drawPixmap(164 + (f % 4) * 28, 70 + (f / 4) * 28,
                 pictures::Draw("face.bewildered", {21, 21}, dpr, f));
  }
  // The About window's olive panel with its logo.
  p.fillRect(QRect(160, 140, 134, 80), QColor(128, 128, 0));
  p.drawPixmap(204, 154, pictures::Draw("logo", {46, 51}, dpr));
  return canvas;
}

// Icons of the desktop at three densities side by side; written at 100% so
// each row shows exactly the pixels the game would put on such a screen.
QPixmap DesktopIconsMock() {
  const int cell = 72;
  QImage sheet(QSize(cell * kDesktopIcons.size(), cell * 6), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(157, 185, 235));
  QPainter p(&sheet);
  p.fillRect(QRect(0, cell * 3, sheet.width(), cell * 3), Qt::white);
  const qreal densities[] = {1.0, 1.5, 2.0};
  for (int band = 0; band < 2; ++band) {
    for (int row = 0; row < 3; ++row) {
      for (int i = 0; i < kDesktopIcons.size(); ++i) {
        const QString& name = kDesktopIcons[i];
        const int side = name == "icon.soundcard" || name == "icon.speakers" ||
                                 name == "icon.modem" || name == "browser.logo"
                             ? 31
                             : 32;
        QPixmap icon = pictures::Draw(name, QSize(side, side), densities[row]);
        icon.setDevicePixelRatio(1.0);  // show the device pixels one to one
        p.drawPixmap(i * cell + 4, (band * 3 + row) * cell + 4, icon);
      }
    }
  }
  return QPixmap::fromImage(sheet);
}

// The scan animation's frames in a row, at 200%.
QPixmap ScanFramesMock() {
  const int frames = pictures::FrameCount("scan.search");
  QPixmap canvas = Canvas({30 * frames, 30}, 2.0, QColor(212, 208, 200));
  QPainter p(&canvas);
  for (int f = 0; f < frames; ++f)
    p.drawPixmap(2 + 30 * f, 2, pictures::Draw("scan.search", {26, 26}, 2.0, f));
  return canvas;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: kvarnus-picture-preview OUTDIR\n";
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    QTextStream(stderr) << "cannot create " << out.path() << "\n";
    return 1;
  }
  bool ok = true;
  for (qreal dpr : {1.0, 2.0}) {
    for (const Shot& shot : kShots) {
      const int frames = pictures::FrameCount(shot.name);
      for (int f = 0; f < frames; ++f) {
        const QString stem =
            frames > 1 ? QStringLiteral("%1.f%2").arg(shot.file).arg(f) : shot.file;
        ok &= Save(pictures::Draw(shot.name, shot.size, dpr, f), out.filePath(stem + Suffix(dpr)));
      }
    }
    ok &= Save(SplashMock(dpr), out.filePath("mock.splash" + Suffix(dpr)));
    ok &= Save(ButtonsMock(dpr), out.filePath("mock.buttons" + Suffix(dpr)));
  }
  ok &= Save(DesktopIconsMock(), out.filePath("mock.desktop-icons.png"));
  ok &= Save(ScanFramesMock(), out.filePath("mock.scan-frames.png"));
  return ok ? 0 : 1;
}
