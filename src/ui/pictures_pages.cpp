// The pictures of the browser's pages: the browser's own logo, the portal
// members' picture and the entertainment site's banner; and the scan's
// magnifier animation.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

#include "ui/pictures_paint.h"
#include "ui/pictures_shapes.h"

namespace pictures::paint {

// ---------------------------------------------------------------------------
// The browser's own picture: a compass over a globe, 31 x 31.

void BrowserLogo(QPainter& p) {
  p.save();
  const QPointF c(15.5, 15.5);
  QRadialGradient sea(QPointF(11, 10), 20);
  sea.setColorAt(0, QColor(170, 230, 255));
  sea.setColorAt(0.5, QColor(40, 140, 220));
  sea.setColorAt(1, QColor(10, 60, 150));
  p.setPen(QPen(QColor(8, 40, 110), 1.0));
  p.setBrush(sea);
  p.drawEllipse(c, 12, 12);
  p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 5, 12);
  p.drawLine(QPointF(3.5, 15.5), QPointF(27.5, 15.5));
  // An orbit round it.
  p.save();
  p.translate(c);
  p.rotate(-25);
  p.setPen(Stroke(QColor(255, 150, 30), 1.6));
  p.drawArc(QRectF(-15, -5, 30, 10), 200 * 16, 300 * 16);
  p.restore();
  // The compass needle.
  QPainterPath north, south;
  north.moveTo(15.5, 4.5);
  north.lineTo(18, 15.5);
  north.lineTo(13, 15.5);
  north.closeSubpath();
  south.moveTo(15.5, 26.5);
  south.lineTo(18, 15.5);
  south.lineTo(13, 15.5);
  south.closeSubpath();
  p.setPen(QPen(QColor(60, 20, 10), 0.6));
  p.setBrush(QColor(236, 50, 40));
  p.drawPath(north);
  p.setBrush(QColor(250, 250, 250));
  p.drawPath(south);
  Led(p, c, 1.3, QColor(255, 200, 60));
  NarrowSparkle(p, QPointF(26, 5), 3.2, QColor(255, 230, 120));
  p.restore();
}

// ---------------------------------------------------------------------------
// What portal members see: a laptop with code on its screen, 171 x 126.

void PortalMember(QPainter& p) {
  p.save();
  // A soft backdrop.
  QLinearGradient wall(0, 0, 0, 126);
  wall.setColorAt(0, QColor(232, 242, 255));
  wall.setColorAt(1, QColor(196, 214, 240));
  p.setPen(Qt::NoPen);
  p.setBrush(wall);
  p.drawRoundedRect(QRectF(0, 0, 171, 126), 8, 8);
  // The desk.
  p.setBrush(Vertical(98, 126, QColor(196, 150, 100), QColor(140, 96, 56)));
  QPainterPath desk;
  desk.moveTo(0, 100);
  desk.lineTo(171, 100);
  desk.lineTo(171, 118);
  desk.quadTo(171, 126, 163, 126);
  desk.lineTo(8, 126);
  desk.quadTo(0, 126, 0, 118);
  desk.closeSubpath();
  p.drawPath(desk);
  GroundShadow(p, QPointF(80, 106), 62, 5);

  // The lid and its screen.
  const QRectF lid(30.5, 14.5, 100, 66);
  p.setPen(QPen(QColor(30, 32, 40), 1.0));
  p.setBrush(Vertical(lid.top(), lid.bottom(), QColor(80, 84, 96), QColor(40, 42, 50)));
  p.drawRoundedRect(lid, 4, 4);
  const QRectF screen = lid.adjusted(5, 5, -5, -7);
  p.setBrush(QColor(24, 28, 40));
  p.setPen(Qt::NoPen);
  p.drawRect(screen);
  // Lines of code: indent, then the words' widths and colours.
  const QColor palette[] = {QColor(250, 130, 200), QColor(120, 200, 255), QColor(230, 230, 230),
                            QColor(250, 210, 110), QColor(110, 170, 110)};
  enum { Key, Name, Plain, Str, Note };
  struct CodeLine {
    int indent;
    int count;
    qreal width[4];
    int colour[4];
  };
  static constexpr CodeLine kCode[] = {
      {0, 3, {10, 14, 4}, {Key, Name, Plain}},
      {0, 1, {4}, {Plain}},
      {1, 3, {8, 10, 8}, {Key, Name, Str}},
      {1, 4, {6, 4, 12, 4}, {Key, Plain, Name, Plain}},
      {2, 3, {16, 10, 3}, {Name, Str, Plain}},
      {1, 1, {4}, {Plain}},
      {1, 1, {22}, {Note}},
      {1, 2, {8, 18}, {Key, Name}},
      {0, 1, {4}, {Plain}},
  };
  qreal y = screen.top() + 5;
  for (const CodeLine& line : kCode) {
    qreal x = screen.left() + 5 + line.indent * 6;
    for (int w = 0; w < line.count; ++w) {
      p.setBrush(palette[line.colour[w]]);
      p.drawRoundedRect(QRectF(x, y, line.width[w], 2.6), 1.2, 1.2);
      x += line.width[w] + 2.5;
    }
    y += 5.5;
  }
  // The cursor and a glare.
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(QRectF(screen.left() + 12, y - 0.5, 1.6, 3.6));
  QPainterPath glare;
  glare.moveTo(screen.left(), screen.top());
  glare.lineTo(screen.left() + 40, screen.top());
  glare.lineTo(screen.left(), screen.top() + 30);
  glare.closeSubpath();
  p.fillPath(glare, QColor(255, 255, 255, 22));

  // The base with the keyboard.
  QPainterPath base;
  base.moveTo(30, 80.5);
  base.lineTo(131, 80.5);
  base.lineTo(146, 101.5);
  base.lineTo(15, 101.5);
  base.closeSubpath();
  p.setPen(QPen(QColor(30, 32, 40), 1.0));
  p.setBrush(Vertical(80, 102, QColor(170, 174, 186), QColor(120, 124, 138)));
  p.drawPath(base);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 52, 62));
  for (int row = 0; row < 3; ++row) {
    const qreal ry = 83 + row * 4;
    const qreal inset = 36 - row * 3.2;
    const qreal width = 161 - 2 * inset;
    for (int k = 0; k < 14; ++k)
      p.drawRect(QRectF(inset + k * width / 14 + 0.4, ry, width / 14 - 1.2, 2.6));
  }
  p.setBrush(QColor(150, 154, 166));
  p.drawRoundedRect(QRectF(68, 96, 25, 3.5), 1, 1);

  // A mug of coffee beside it.
  p.setPen(QPen(QColor(110, 30, 20), 1.0));
  p.setBrush(Horizontal(146, 162, QColor(230, 80, 60), QColor(160, 40, 30)));
  p.drawRoundedRect(QRectF(146.5, 84.5, 14, 16), 2, 2);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(157, 88, 8, 8), -90 * 16, 180 * 16);
  p.setBrush(QColor(90, 50, 20));
  p.drawEllipse(QRectF(147.5, 84, 12, 3));
  p.setPen(Stroke(QColor(255, 255, 255, 150), 1.0));
  p.setBrush(Qt::NoBrush);
  QPainterPath steam;
  steam.moveTo(151, 81);
  steam.cubicTo(149, 77, 154, 75, 152, 70);
  steam.moveTo(156, 81);
  steam.cubicTo(154, 77, 159, 75, 157, 71);
  p.drawPath(steam);

  // The member's badge: a gold star on a ribbon.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 30, 40));
  QPainterPath ribbon;
  ribbon.moveTo(10, 24);
  ribbon.lineTo(14, 40);
  ribbon.lineTo(17, 36);
  ribbon.lineTo(21, 39);
  ribbon.lineTo(22, 24);
  ribbon.closeSubpath();
  p.drawPath(ribbon);
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
    const qreal r = i % 2 ? 4.2 : 9.5;
    const QPointF pt(16 + r * qCos(a), 20 + r * qSin(a));
    i ? star.lineTo(pt) : star.moveTo(pt);
  }
  star.closeSubpath();
  QRadialGradient gold(QPointF(14, 17), 10);
  gold.setColorAt(0, QColor(255, 250, 190));
  gold.setColorAt(0.6, QColor(250, 200, 40));
  gold.setColorAt(1, QColor(200, 130, 10));
  p.setPen(QPen(QColor(140, 90, 0), 0.8));
  p.setBrush(gold);
  p.drawPath(star);
  NarrowSparkle(p, QPointF(150, 22), 5, QColor(255, 255, 255, 220));
  NarrowSparkle(p, QPointF(140, 40), 3, QColor(255, 255, 255, 180));
  p.restore();
}

// ---------------------------------------------------------------------------
// The banner of the entertainment site, 231 x 31.

void DosugBanner(QPainter& p) {
  p.save();
  const QRectF box(0, 0, 231, 31);
  QLinearGradient night(0, 0, 231, 0);
  night.setColorAt(0, QColor(40, 8, 80));
  night.setColorAt(0.5, QColor(110, 14, 120));
  night.setColorAt(1, QColor(30, 10, 90));
  p.setPen(Qt::NoPen);
  p.setBrush(night);
  p.drawRoundedRect(box, 3, 3);

  // Beams of coloured light fanning from the top.
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(box, 3, 3);
  p.setClipPath(clip);
  const QColor beams[] = {QColor(255, 60, 180, 70), QColor(60, 200, 255, 70),
                          QColor(255, 230, 60, 60), QColor(120, 255, 140, 60)};
  for (int i = 0; i < 8; ++i) {
    const qreal x = 14 + i * 29;
    QPainterPath beam;
    beam.moveTo(x, -2);
    beam.lineTo(x - 16 + (i % 3) * 10, 33);
    beam.lineTo(x - 4 + (i % 3) * 10, 33);
    beam.closeSubpath();
    p.fillPath(beam, beams[i % 4]);
  }
  // Small glittering dots.
  for (int i = 0; i < 24; ++i) {
    const qreal x = std::fmod(i * 53.7, 231);
    const qreal y = std::fmod(i * 17.3, 31);
    p.setBrush(QColor(255, 255, 255, 80 + (i * 37) % 120));
    p.drawEllipse(QPointF(x, y), 0.7, 0.7);
  }
  p.restore();

  // A mirror ball on the left.
  const QPointF ball(18, 15.5);
  QRadialGradient shine(ball - QPointF(3, 3), 12);
  shine.setColorAt(0, QColor(255, 255, 255));
  shine.setColorAt(0.5, QColor(170, 180, 220));
  shine.setColorAt(1, QColor(60, 60, 110));
  p.setPen(QPen(QColor(30, 20, 60), 0.8));
  p.setBrush(shine);
  p.drawEllipse(ball, 10, 10);
  p.save();
  QPainterPath ballClip;
  ballClip.addEllipse(ball, 10, 10);
  p.setClipPath(ballClip);
  p.setPen(QPen(QColor(40, 40, 90, 120), 0.5));
  p.setBrush(Qt::NoBrush);
  for (int i = -3; i <= 3; ++i)
    p.drawLine(QPointF(8, ball.y() + i * 2.8), QPointF(28, ball.y() + i * 2.8));
  for (qreal k : {0.3, 0.65}) p.drawEllipse(ball, 10 * k, 10);
  p.drawLine(QPointF(ball.x(), 5), QPointF(ball.x(), 26));
  p.restore();
  NarrowSparkle(p, QPointF(13, 10), 3.5, QColor(255, 255, 255));

  // The name in neon: a glow under the letters, then the letters.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(17);
  font.setBold(true);
  font.setItalic(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  p.setFont(font);
  const QRectF textBox(34, 0, 170, 31);
  const QString name = QStringLiteral("НОЧНОЙ КЛУБ");
  QPainterPath letters;
  const QFontMetricsF metrics(font);
  const qreal width = metrics.horizontalAdvance(name);
  letters.addText(textBox.center().x() - width / 2, 21.5, font, name);
  for (qreal grow : {4.0, 2.5, 1.2}) {
    p.setPen(QPen(QColor(255, 80, 200, 50), grow * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
  }
  QLinearGradient neon(0, 8, 0, 23);
  neon.setColorAt(0, QColor(255, 240, 255));
  neon.setColorAt(1, QColor(255, 150, 230));
  p.setPen(QPen(QColor(200, 20, 140), 0.7));
  p.setBrush(neon);
  p.drawPath(letters);

  // A cocktail glass on the right.
  p.setPen(Stroke(QColor(200, 240, 255), 1.0));
  p.setBrush(QColor(80, 220, 255, 150));
  QPainterPath glass;
  glass.moveTo(208, 7);
  glass.lineTo(224, 7);
  glass.lineTo(216, 16);
  glass.closeSubpath();
  p.drawPath(glass);
  p.drawLine(QPointF(216, 16), QPointF(216, 24));
  p.drawLine(QPointF(211.5, 24.5), QPointF(220.5, 24.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 80, 120));
  p.drawEllipse(QPointF(221, 6.5), 2, 2);
  p.setPen(Stroke(QColor(120, 255, 140), 0.8));
  p.drawLine(QPointF(214, 12), QPointF(225, 3));
  NarrowSparkle(p, QPointF(203, 22), 2.5, QColor(255, 240, 150));
  p.restore();
}

// ---------------------------------------------------------------------------
// The scan: a magnifier circling over a page, 26 x 26.

void ScanSearch(QPainter& p, int frame) {
  p.save();
  // The page with a folded corner.
  QPainterPath page;
  page.moveTo(3.5, 1.5);
  page.lineTo(16.5, 1.5);
  page.lineTo(21.5, 6.5);
  page.lineTo(21.5, 24.5);
  page.lineTo(3.5, 24.5);
  page.closeSubpath();
  p.setPen(QPen(QColor(90, 96, 110), 1.0));
  p.setBrush(Vertical(1, 25, QColor(255, 255, 255), QColor(226, 232, 240)));
  p.drawPath(page);
  QPainterPath fold;
  fold.moveTo(16.5, 1.5);
  fold.lineTo(16.5, 6.5);
  fold.lineTo(21.5, 6.5);
  fold.closeSubpath();
  p.setBrush(QColor(200, 206, 218));
  p.drawPath(fold);
  // Text lines.
  const qreal lines[] = {9, 12, 15, 18, 21};
  const qreal ends[] = {18, 15, 19, 13, 17};
  p.setPen(QPen(QColor(150, 160, 180), 1.0));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(6, lines[i]), QPointF(ends[i], lines[i]));

  // The lens goes round an ellipse over the page.
  const qreal a = 2 * M_PI * frame / kScanFrames;
  const QPointF lens(11.5 + 4.5 * qCos(a), 11.5 + 4 * qSin(a));
  const qreal r = 4.8;
  // Under the glass the lines show larger and blue, as if being read.
  p.save();
  QPainterPath glass;
  glass.addEllipse(lens, r, r);
  p.setClipPath(glass);
  p.fillPath(glass, QColor(220, 240, 255));
  p.translate(lens);
  p.scale(1.5, 1.5);
  p.translate(-lens);
  p.setPen(QPen(QColor(20, 100, 220), 1.0));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(6, lines[i]), QPointF(ends[i], lines[i]));
  p.restore();
  // Glint, rim and handle.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 160));
  p.drawEllipse(lens + QPointF(-1.8, -1.8), 1.6, 1.1);
  const QPointF grip = lens + QPointF(r * 0.72, r * 0.72);
  p.setPen(Stroke(QColor(60, 40, 20), 3.2));
  p.drawLine(grip + QPointF(0.8, 0.8), grip + QPointF(4.6, 4.6));
  p.setPen(Stroke(QColor(170, 110, 50), 2.0));
  p.drawLine(grip + QPointF(0.9, 0.9), grip + QPointF(4.4, 4.4));
  p.setPen(QPen(QColor(50, 56, 70), 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(lens, r, r);
  p.restore();
}

}  // namespace pictures::paint
