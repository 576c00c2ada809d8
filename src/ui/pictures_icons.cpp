// The small pictures: the logo, the mood faces and the button glyphs.
#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "ui/pictures_paint.h"
#include "ui/pictures_shapes.h"

namespace pictures::paint {
namespace {

QPainterPath Heart(QPointF c, qreal w) {
  // c is the centre of the heart's box, w its width.
  const qreal h = w * 0.92;
  const qreal top = c.y() - h / 2;
  QPainterPath heart;
  heart.moveTo(c.x(), top + h * 0.28);
  heart.cubicTo(c.x() - w * 0.08, top - h * 0.05, c.x() - w * 0.55, top - h * 0.02, c.x() - w * 0.5,
                top + h * 0.33);
  heart.cubicTo(c.x() - w * 0.46, top + h * 0.6, c.x() - w * 0.12, top + h * 0.78, c.x(), top + h);
  heart.cubicTo(c.x() + w * 0.12, top + h * 0.78, c.x() + w * 0.46, top + h * 0.6, c.x() + w * 0.5,
                top + h * 0.33);
  heart.cubicTo(c.x() + w * 0.55, top - h * 0.02, c.x() + w * 0.08, top - h * 0.05, c.x(),
                top + h * 0.28);
  heart.closeSubpath();
  return heart;
}

}  // namespace

// ---------------------------------------------------------------------------
// Logo: a white arrow pointing up on a red-orange disc.

void Logo(QPainter& p) {
  p.save();
  const QRectF disc(0.5, 0.5, 15, 15);
  QRadialGradient fill(QPointF(6.5, 5), 11, QPointF(6, 4.5));
  fill.setColorAt(0.0, QColor(255, 150, 70));
  fill.setColorAt(0.55, QColor(236, 84, 24));
  fill.setColorAt(1.0, QColor(178, 40, 8));
  p.setPen(QPen(QColor(110, 22, 4), 1.0));
  p.setBrush(fill);
  p.drawEllipse(disc);

  // A soft shine along the top edge; it only tells at larger sizes.
  QLinearGradient shine(0, 1.5, 0, 8);
  shine.setColorAt(0, QColor(255, 255, 255, 110));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(QRectF(3, 1.4, 10, 6.2));

  // The arrow is laid on whole units so it is crisp at 16 pixels.
  QPainterPath arrow;
  arrow.moveTo(8, 2.4);
  arrow.lineTo(13.2, 8);
  arrow.lineTo(10, 8);
  arrow.lineTo(10, 13.2);
  arrow.lineTo(6, 13.2);
  arrow.lineTo(6, 8);
  arrow.lineTo(2.8, 8);
  arrow.closeSubpath();
  p.save();
  p.translate(0.35, 0.45);
  p.fillPath(arrow, QColor(90, 14, 0, 120));
  p.restore();
  p.fillPath(arrow, QColor(255, 255, 255));
  p.restore();
}

// ---------------------------------------------------------------------------
// Mood faces.

namespace {

const QColor kInk(74, 42, 6);

void FaceDisc(QPainter& p, bool shocked) {
  const QRectF disc(0.5, 0.5, 20, 20);
  QRadialGradient fill(QPointF(8, 7), 14, QPointF(7.5, 6));
  fill.setColorAt(0.0, QColor(255, 248, 160));
  fill.setColorAt(0.45, QColor(255, 214, 40));
  fill.setColorAt(1.0, QColor(230, 150, 0));
  p.setPen(QPen(QColor(150, 90, 0), 1.0));
  p.setBrush(fill);
  p.drawEllipse(disc);
  if (shocked) {
    // The blood drains from the forehead.
    p.save();
    QPainterPath clip;
    clip.addEllipse(QRectF(1, 1, 19, 19));
    p.setClipPath(clip);
    // The blend into yellow is kept short so it does not turn muddy green.
    QLinearGradient pale(0, 1, 0, 10);
    pale.setColorAt(0, QColor(70, 120, 245, 255));
    pale.setColorAt(0.5, QColor(120, 170, 255, 255));
    pale.setColorAt(0.68, QColor(120, 170, 255, 0));
    p.fillRect(QRectF(0, 0, 21, 12), pale);
    p.restore();
  }
}

void Blush(QPainter& p, QPointF c) {
  QRadialGradient g(c, 2.2);
  g.setColorAt(0, QColor(255, 90, 80, 120));
  g.setColorAt(1, QColor(255, 90, 80, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, 2.2, 2.2);
}

void Laughing(QPainter& p) {
  FaceDisc(p, false);
  Blush(p, QPointF(4.3, 12.3));
  Blush(p, QPointF(16.7, 12.3));
  // Eyes screwed up with laughter: two upturned arcs.
  p.setPen(Stroke(kInk, 1.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath eyes;
  eyes.moveTo(4.8, 9.2);
  eyes.quadTo(7, 5.2, 9.2, 9.2);
  eyes.moveTo(11.8, 9.2);
  eyes.quadTo(14, 5.2, 16.2, 9.2);
  p.drawPath(eyes);
  // A wide open laughing mouth with teeth and tongue.
  QPainterPath mouth;
  mouth.moveTo(4.5, 11.5);
  mouth.lineTo(16.5, 11.5);
  mouth.cubicTo(16.5, 15.8, 13.6, 18.3, 10.5, 18.3);
  mouth.cubicTo(7.4, 18.3, 4.5, 15.8, 4.5, 11.5);
  mouth.closeSubpath();
  p.setPen(Qt::NoPen);
  p.fillPath(mouth, QColor(110, 20, 10));
  p.save();
  p.setClipPath(mouth);
  p.fillRect(QRectF(4, 11, 13, 1.6), QColor(255, 255, 255));
  p.setBrush(QColor(240, 80, 80));
  p.drawEllipse(QRectF(7, 15, 7, 5));
  p.restore();
  p.setPen(Stroke(kInk, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);
}

void Tearful(QPainter& p) {
  FaceDisc(p, false);
  p.setPen(Stroke(kInk, 1.2));
  p.setBrush(Qt::NoBrush);
  // Brows lifted in the middle.
  QPainterPath brows;
  brows.moveTo(4.5, 6.8);
  brows.lineTo(8.6, 5.2);
  brows.moveTo(16.5, 6.8);
  brows.lineTo(12.4, 5.2);
  p.drawPath(brows);
  // Eyes squeezed shut, turned down.
  p.setPen(Stroke(kInk, 1.4));
  QPainterPath eyes;
  eyes.moveTo(5, 8.6);
  eyes.quadTo(7, 10.6, 9, 8.6);
  eyes.moveTo(12, 8.6);
  eyes.quadTo(14, 10.6, 16, 8.6);
  p.drawPath(eyes);
  // A trembling frown.
  QPainterPath mouth;
  mouth.moveTo(6.3, 16.4);
  mouth.cubicTo(7.5, 13.6, 13.5, 13.6, 14.7, 16.4);
  p.setPen(Stroke(kInk, 1.5));
  p.drawPath(mouth);
  // Tears running down both cheeks.
  const QColor tear(40, 140, 255);
  for (qreal x : {5.6, 15.4}) {
    QPainterPath drop;
    drop.moveTo(x, 9.6);
    drop.cubicTo(x + 0.4, 11.5, x + 1.6, 12.6, x + 1.6, 13.7);
    drop.cubicTo(x + 1.6, 14.9, x - 1.6, 14.9, x - 1.6, 13.7);
    drop.cubicTo(x - 1.6, 12.6, x - 0.4, 11.5, x, 9.6);
    drop.closeSubpath();
    p.setPen(QPen(QColor(10, 70, 170), 0.6));
    p.setBrush(tear);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QRectF(x - 0.9, 12.2, 0.9, 1.2));
  }
}

void Bewildered(QPainter& p, int frame) {
  FaceDisc(p, false);
  // The eyes wander round: left, up, right, down and back, pausing at the
  // sides as if looking for something.
  static const QPointF kLook[kBewilderedFrames] = {
      {-1.2, 0.3}, {-1.2, 0.3}, {-0.8, -1.0}, {0.0, -1.3},
      {0.9, -0.9}, {1.2, 0.3},  {1.2, 0.3},   {0.0, 1.0},
  };
  const QPointF look = kLook[frame % kBewilderedFrames];
  for (qreal x : {6.8, 14.2}) {
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(x, 9), 2.4, 3.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 10));
    p.drawEllipse(QPointF(x + look.x(), 9 + look.y() * 1.4), 1.15, 1.35);
  }
  // One brow raised high, the other knitted; they twitch with the glance.
  const qreal lift = (frame % 4 == 3) ? 0.6 : 0.0;
  p.setPen(Stroke(kInk, 1.2));
  p.setBrush(Qt::NoBrush);
  QPainterPath brows;
  brows.moveTo(4.6, 4.9 - lift);
  brows.quadTo(7, 2.6 - lift, 9.2, 4.3 - lift);
  brows.moveTo(11.8, 5.2);
  brows.lineTo(16.2, 5.6);
  p.drawPath(brows);
  // A puzzled squiggle of a mouth, slightly off centre.
  const qreal wave = (frame % 2) ? 0.5 : -0.5;
  QPainterPath mouth;
  mouth.moveTo(6.6, 15.4);
  mouth.cubicTo(8.2, 13.6 + wave, 9.6, 17.0 - wave, 11.4, 15.2);
  mouth.cubicTo(12.6, 14.0 + wave, 13.6, 14.6, 14.6, 14.4);
  p.setPen(Stroke(kInk, 1.4));
  p.drawPath(mouth);
}

void Shocked(QPainter& p) {
  FaceDisc(p, true);
  p.setPen(Stroke(kInk, 1.2));
  p.setBrush(Qt::NoBrush);
  QPainterPath brows;
  brows.moveTo(4.2, 4.4);
  brows.quadTo(6.8, 2.2, 9.2, 3.8);
  brows.moveTo(11.8, 3.8);
  brows.quadTo(14.2, 2.2, 16.8, 4.4);
  p.drawPath(brows);
  // Staring eyes with tiny pupils.
  for (qreal x : {6.5, 14.5}) {
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(x, 8.5), 2.65, 2.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 10, 5));
    p.drawEllipse(QPointF(x, 8.5), 0.85, 0.85);
  }
  // The mouth falls open.
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(QColor(90, 15, 10));
  p.drawEllipse(QPointF(10.5, 15.3), 2.6, 3.4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 70, 70));
  p.drawEllipse(QRectF(8.6, 16.3, 3.8, 2.2));
}

}  // namespace

void Face(QPainter& p, int mood, int frame) {
  p.save();
  switch (mood) {
    case 0: Laughing(p); break;
    case 1: Tearful(p); break;
    case 2: Bewildered(p, frame); break;
    default: Shocked(p); break;
  }
  p.restore();
}

// ---------------------------------------------------------------------------
// Button glyphs.

void HardwareGlyph(QPainter& p) {
  p.save();
  // Pins along all four sides.
  QLinearGradient pinShade(0, 0, 0, 40);
  pinShade.setColorAt(0, QColor(250, 236, 170));
  pinShade.setColorAt(1, QColor(196, 150, 40));
  p.setPen(QPen(QColor(110, 80, 10), 0.6));
  p.setBrush(pinShade);
  for (int i = 0; i < 5; ++i) {
    const qreal c = 10.5 + i * 4.75;
    p.drawRoundedRect(QRectF(c - 1.3, 2.5, 2.6, 7), 0.6, 0.6);
    p.drawRoundedRect(QRectF(c - 1.3, 30.5, 2.6, 7), 0.6, 0.6);
    p.drawRoundedRect(QRectF(2.5, c - 1.3, 7, 2.6), 0.6, 0.6);
    p.drawRoundedRect(QRectF(30.5, c - 1.3, 7, 2.6), 0.6, 0.6);
  }
  // The package.
  QLinearGradient body(0, 7, 0, 33);
  body.setColorAt(0, QColor(86, 94, 110));
  body.setColorAt(1, QColor(28, 32, 40));
  p.setPen(QPen(QColor(10, 12, 16), 1.0));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(7.5, 7.5, 25, 25), 2.5, 2.5);
  // The gold lid over the die.
  QLinearGradient lid(13, 13, 27, 27);
  lid.setColorAt(0, QColor(255, 240, 170));
  lid.setColorAt(0.5, QColor(232, 186, 60));
  lid.setColorAt(1, QColor(170, 118, 20));
  p.setPen(QPen(QColor(120, 80, 10), 0.8));
  p.setBrush(lid);
  p.drawRoundedRect(QRectF(13.5, 13.5, 13, 13), 1.2, 1.2);
  // Engraving on the lid and the key mark in the corner.
  p.setPen(QPen(QColor(140, 95, 15), 0.9));
  p.drawLine(QPointF(16.5, 18), QPointF(23.5, 18));
  p.drawLine(QPointF(16.5, 20.5), QPointF(23.5, 20.5));
  p.drawLine(QPointF(16.5, 23), QPointF(21, 23));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 206, 220));
  p.drawEllipse(QPointF(10.8, 10.8), 1.3, 1.3);
  // A glint on the package.
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
  p.drawLine(QPointF(9.5, 9.2), QPointF(30.5, 9.2));
  p.restore();
}

void SoftwareGlyph(QPainter& p) {
  p.save();
  const QPointF c(20, 20);
  QPainterPath disc;
  disc.addEllipse(c, 18.5, 18.5);
  disc.addEllipse(c, 2.6, 2.6);  // the hole shows what is behind
  disc.setFillRule(Qt::OddEvenFill);

  // Silver base with a rainbow sheen on the data side.
  QRadialGradient silver(c, 18.5);
  silver.setColorAt(0, QColor(250, 250, 252));
  silver.setColorAt(1, QColor(168, 176, 192));
  p.fillPath(disc, silver);
  QConicalGradient sheen(c, 35);
  sheen.setColorAt(0.00, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.07, QColor(255, 90, 190, 190));
  sheen.setColorAt(0.13, QColor(90, 140, 255, 200));
  sheen.setColorAt(0.19, QColor(80, 230, 180, 180));
  sheen.setColorAt(0.25, QColor(255, 240, 90, 170));
  sheen.setColorAt(0.32, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.50, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.57, QColor(255, 90, 190, 190));
  sheen.setColorAt(0.63, QColor(90, 140, 255, 200));
  sheen.setColorAt(0.69, QColor(80, 230, 180, 180));
  sheen.setColorAt(0.75, QColor(255, 240, 90, 170));
  sheen.setColorAt(0.82, QColor(255, 255, 255, 0));
  sheen.setColorAt(1.00, QColor(255, 255, 255, 0));
  p.fillPath(disc, sheen);

  // Faint grooves.
  p.save();
  p.setClipPath(disc);
  p.setBrush(Qt::NoBrush);
  for (qreal r = 9.5; r < 18; r += 2.6) {
    p.setPen(QPen(QColor(120, 130, 150, 45), 0.6));
    p.drawEllipse(c, r, r);
  }
  p.restore();

  // Clear plastic hub.
  QPainterPath hub;
  hub.addEllipse(c, 7.5, 7.5);
  hub.addEllipse(c, 2.6, 2.6);
  hub.setFillRule(Qt::OddEvenFill);
  p.fillPath(hub, QColor(226, 232, 240));
  p.setPen(QPen(QColor(150, 158, 172), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 7.5, 7.5);
  p.drawEllipse(c, 5.2, 5.2);
  p.drawEllipse(c, 2.6, 2.6);

  p.setPen(QPen(QColor(72, 80, 98), 1.0));
  p.drawEllipse(c, 18.5, 18.5);
  p.restore();
}

void DiscoGlyph(QPainter& p) {
  p.save();
  const QPointF c(17, 21);
  const qreal r = 13.5;
  // The cord it hangs on.
  p.setPen(QPen(QColor(70, 70, 80), 1.2));
  p.drawLine(QPointF(c.x(), 0.5), QPointF(c.x(), c.y() - r));

  QPainterPath ball;
  ball.addEllipse(c, r, r);
  QRadialGradient shade(QPointF(c.x() - 4, c.y() - 5), r * 1.5);
  shade.setColorAt(0, QColor(238, 244, 255));
  shade.setColorAt(0.5, QColor(150, 170, 205));
  shade.setColorAt(1, QColor(50, 62, 96));
  p.fillPath(ball, shade);

  p.save();
  p.setClipPath(ball);
  // Some mirror tiles catch coloured light.
  struct Tile {
    qreal x, y;
    QColor color;
  };
  const Tile lit[] = {
      {-8, -6, QColor(255, 255, 255)}, {-4, -9, QColor(255, 255, 255)},
      {-4, -3, QColor(255, 140, 220)}, {4, -6, QColor(130, 220, 255)},
      {0, 3, QColor(255, 230, 120)},   {-8, 3, QColor(170, 150, 255)},
      {6, 5, QColor(255, 160, 200)},   {2, -10, QColor(200, 255, 240)},
  };
  p.setPen(Qt::NoPen);
  for (const Tile& t : lit) {
    QColor col = t.color;
    col.setAlpha(200);
    p.setBrush(col);
    p.drawRect(QRectF(c.x() + t.x, c.y() + t.y, 3.6, 3.2));
  }
  // The grid of mirrors: rings of latitude and meridians.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 48, 80, 150), 0.6));
  for (int i = -3; i <= 3; ++i) {
    const qreal y = c.y() + i * r / 3.6;
    p.drawLine(QPointF(c.x() - r, y), QPointF(c.x() + r, y));
  }
  for (int i = -3; i <= 3; ++i) {
    const qreal w = r * qSin(qDegreesToRadians(qAbs(i) * 25.0));
    if (i == 0) {
      p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    } else {
      p.drawEllipse(c, w, r);
    }
  }
  p.restore();
  p.setPen(QPen(QColor(36, 42, 70), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ball);

  // Sparkles off the ball.
  WideSparkle(p, QPointF(33, 6), 4.2, QColor(255, 215, 60));
  WideSparkle(p, QPointF(4, 8), 2.8, QColor(120, 200, 255));
  WideSparkle(p, QPointF(11.5, 16), 3.0, QColor(255, 255, 255));

  // And a heart.
  const QPainterPath heart = Heart(QPointF(31, 30.5), 14);
  QLinearGradient red(24, 24, 38, 38);
  red.setColorAt(0, QColor(255, 110, 150));
  red.setColorAt(1, QColor(210, 10, 60));
  p.setPen(QPen(QColor(120, 0, 30), 1.0));
  p.setBrush(red);
  p.drawPath(heart);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QRectF(26.5, 26, 3, 2.2));
  p.restore();
}

void BankGlyph(QPainter& p) {
  p.save();
  const QColor outline(60, 58, 70);
  QLinearGradient stone(0, 0, 0, 40);
  stone.setColorAt(0, QColor(246, 242, 230));
  stone.setColorAt(1, QColor(196, 190, 176));
  p.setPen(QPen(outline, 1.0));
  p.setBrush(stone);
  // Pediment.
  QPainterPath roof;
  roof.moveTo(1.5, 12.5);
  roof.lineTo(17.5, 3.0);
  roof.lineTo(33.5, 12.5);
  roof.closeSubpath();
  p.drawPath(roof);
  p.drawRect(QRectF(2.5, 12.5, 30, 3));
  // Columns.
  QLinearGradient column(0, 0, 4, 0);
  column.setSpread(QGradient::RepeatSpread);
  for (int i = 0; i < 4; ++i) {
    const qreal x = 4.5 + i * 7.5;
    QLinearGradient g(x, 0, x + 4, 0);
    g.setColorAt(0, QColor(255, 255, 250));
    g.setColorAt(1, QColor(170, 164, 150));
    p.setBrush(g);
    p.drawRect(QRectF(x, 15.5, 4, 14));
  }
  // Steps.
  p.setBrush(stone);
  p.drawRect(QRectF(2.5, 29.5, 30, 3));
  p.drawRect(QRectF(0.5, 32.5, 34, 3));
  // The round window in the pediment.
  p.setBrush(QColor(90, 110, 150));
  p.drawEllipse(QPointF(17.5, 9.3), 1.8, 1.8);

  // A stack of gold coins in front.
  const QColor rim(130, 86, 0);
  for (int i = 0; i < 4; ++i) {
    const qreal y = 36 - i * 2.8;
    QLinearGradient gold(26, 0, 39, 0);
    gold.setColorAt(0, QColor(255, 226, 100));
    gold.setColorAt(0.5, QColor(255, 246, 180));
    gold.setColorAt(1, QColor(210, 150, 20));
    p.setPen(QPen(rim, 0.9));
    p.setBrush(gold);
    QPainterPath side;
    side.moveTo(25.5, y - 2);
    side.lineTo(25.5, y);
    side.arcTo(QRectF(25.5, y - 2.2, 13, 4.4), 180, 180);
    side.lineTo(38.5, y - 2);
    side.closeSubpath();
    p.drawPath(side);
    p.setBrush(QColor(255, 214, 70));
    p.drawEllipse(QRectF(25.5, y - 4.2, 13, 4.4));
  }
  // The top coin carries a mark.
  p.setPen(QPen(rim, 1.0));
  p.drawLine(QPointF(32, 24.0), QPointF(32, 25.6));
  p.restore();
}

}  // namespace pictures::paint
