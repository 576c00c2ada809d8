// The pictures of the simulated computer: the desktop icons and the parts
// shown in My Computer. The browser's pages and the scan are painted in
// pictures_pages.cpp.
//
// The icons are laid out on whole and half units so their edges fall on the
// pixel grid at 100% and 200% and stay sharp; at 150% the antialiasing keeps
// them smooth.
#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <utility>

#include "ui/pictures_paint.h"
#include "ui/pictures_shapes.h"

namespace pictures::paint {
namespace {

// The face of a compact disc, with its rainbow sheen, in the given box.
void Disc(QPainter& p, const QRectF& box) {
  const QPointF c = box.center();
  const qreal rx = box.width() / 2, ry = box.height() / 2;
  p.save();
  p.translate(c);
  p.scale(1, ry / rx);
  QPainterPath disc;
  disc.addEllipse(QPointF(0, 0), rx, rx);
  disc.addEllipse(QPointF(0, 0), rx * 0.16, rx * 0.16);
  disc.setFillRule(Qt::OddEvenFill);
  QRadialGradient silver(QPointF(0, 0), rx);
  silver.setColorAt(0, QColor(252, 252, 255));
  silver.setColorAt(1, QColor(178, 186, 202));
  p.fillPath(disc, silver);
  QConicalGradient sheen(QPointF(0, 0), 40);
  sheen.setColorAt(0.00, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.08, QColor(255, 90, 190, 170));
  sheen.setColorAt(0.15, QColor(90, 150, 255, 180));
  sheen.setColorAt(0.22, QColor(90, 230, 170, 160));
  sheen.setColorAt(0.30, QColor(255, 240, 90, 150));
  sheen.setColorAt(0.38, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.50, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.58, QColor(255, 90, 190, 170));
  sheen.setColorAt(0.65, QColor(90, 150, 255, 180));
  sheen.setColorAt(0.72, QColor(90, 230, 170, 160));
  sheen.setColorAt(0.80, QColor(255, 240, 90, 150));
  sheen.setColorAt(0.88, QColor(255, 255, 255, 0));
  sheen.setColorAt(1.00, QColor(255, 255, 255, 0));
  p.fillPath(disc, sheen);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 158, 176), 0.7));
  p.drawEllipse(QPointF(0, 0), rx * 0.36, rx * 0.36);
  p.setPen(QPen(QColor(80, 88, 110), 0.8));
  p.drawEllipse(QPointF(0, 0), rx - 0.4, rx - 0.4);
  p.drawEllipse(QPointF(0, 0), rx * 0.16, rx * 0.16);
  p.restore();
}

}  // namespace

// ---------------------------------------------------------------------------
// Desktop icons, 32 x 32.

void ComputerIcon(QPainter& p) {
  p.save();
  GroundShadow(p, QPointF(16, 29), 15, 2.5);
  const QColor outline(70, 66, 58);
  const QColor plasticLight(244, 240, 226), plasticDark(196, 188, 166);

  // The system unit behind, to the right.
  p.setPen(QPen(outline, 1.0));
  p.setBrush(Horizontal(21, 31, plasticLight, plasticDark));
  p.drawRoundedRect(QRectF(21.5, 6.5, 9, 22), 1.2, 1.2);
  p.setPen(QPen(QColor(120, 114, 100), 1.0));
  p.drawLine(QPointF(23, 10.5), QPointF(29, 10.5));
  p.drawLine(QPointF(23, 13.5), QPointF(29, 13.5));
  Led(p, QPointF(26, 25), 1.1, QColor(40, 200, 60));

  // The monitor in front.
  p.setPen(QPen(outline, 1.0));
  p.setBrush(Vertical(2, 22, plasticLight, plasticDark));
  p.drawRoundedRect(QRectF(1.5, 2.5, 22, 19), 1.5, 1.5);
  QLinearGradient screen(4, 5, 20, 18);
  screen.setColorAt(0, QColor(90, 170, 255));
  screen.setColorAt(0.55, QColor(24, 96, 210));
  screen.setColorAt(1, QColor(8, 40, 120));
  p.setPen(QPen(QColor(60, 60, 70), 1.0));
  p.setBrush(screen);
  p.drawRect(QRectF(4.5, 5.5, 16, 12));
  // A window on the screen and a glare.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawRect(QRectF(7, 8, 8, 6));
  p.setBrush(QColor(61, 149, 255));
  p.drawRect(QRectF(7, 8, 8, 1.5));
  QPainterPath glare;
  glare.moveTo(5, 6);
  glare.lineTo(13, 6);
  glare.lineTo(5, 13);
  glare.closeSubpath();
  p.fillPath(glare, QColor(255, 255, 255, 50));
  // Neck and foot.
  p.setPen(QPen(outline, 1.0));
  p.setBrush(Vertical(21, 28, plasticDark, QColor(160, 152, 132)));
  p.drawRect(QRectF(9.5, 21.5, 6, 3));
  p.drawRoundedRect(QRectF(5.5, 24.5, 14, 3.5), 1.2, 1.2);
  Led(p, QPointF(20.5, 19.5), 0.7, QColor(40, 220, 70));
  p.restore();
}

void DoomIcon(QPainter& p) {
  // A horned demon mask with glowing eyes on a dark medallion.
  p.save();
  QRadialGradient back(QPointF(16, 15), 16);
  back.setColorAt(0, QColor(120, 30, 10));
  back.setColorAt(0.7, QColor(50, 10, 6));
  back.setColorAt(1, QColor(20, 4, 2));
  p.setPen(QPen(QColor(10, 2, 0), 1.0));
  p.setBrush(back);
  p.drawEllipse(QPointF(16, 16), 15, 15);
  // Embers round the rim.
  QRadialGradient fire(QPointF(16, 30), 14);
  fire.setColorAt(0, QColor(255, 170, 40, 180));
  fire.setColorAt(1, QColor(255, 80, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(fire);
  p.drawEllipse(QPointF(16, 16), 14.5, 14.5);

  // Horns.
  const QColor bone(236, 222, 186), boneDark(150, 124, 84);
  for (int side : {-1, 1}) {
    QPainterPath horn;
    horn.moveTo(16 + side * 5, 9);
    horn.cubicTo(16 + side * 9, 8, 16 + side * 12, 5, 16 + side * 11.5, 1.5);
    horn.cubicTo(16 + side * 14.5, 5, 16 + side * 13, 11, 16 + side * 8, 13);
    horn.closeSubpath();
    p.setPen(QPen(QColor(70, 50, 30), 0.8));
    p.setBrush(Horizontal(16 + side * 5, 16 + side * 13, bone, boneDark));
    p.drawPath(horn);
  }
  // The face: broad brow, narrowing to the chin.
  QPainterPath face;
  face.moveTo(16, 6);
  face.cubicTo(22, 6, 25.5, 8.5, 25, 14);
  face.cubicTo(24.6, 19, 21, 26.5, 16, 28);
  face.cubicTo(11, 26.5, 7.4, 19, 7, 14);
  face.cubicTo(6.5, 8.5, 10, 6, 16, 6);
  face.closeSubpath();
  QRadialGradient skin(QPointF(14, 11), 15);
  skin.setColorAt(0, QColor(236, 80, 50));
  skin.setColorAt(0.6, QColor(170, 30, 20));
  skin.setColorAt(1, QColor(90, 10, 8));
  p.setPen(QPen(QColor(40, 4, 2), 1.0));
  p.setBrush(skin);
  p.drawPath(face);
  // Frowning brow ridge.
  p.setPen(Stroke(QColor(70, 6, 4), 1.1));
  p.setBrush(Qt::NoBrush);
  QPainterPath brow;
  brow.moveTo(9, 12);
  brow.quadTo(13, 12.5, 16, 15);
  brow.quadTo(19, 12.5, 23, 12);
  p.drawPath(brow);
  // Glowing eyes.
  for (int side : {-1, 1}) {
    QPainterPath eye;
    eye.moveTo(16 + side * 2, 16);
    eye.lineTo(16 + side * 6.5, 13.6);
    eye.quadTo(16 + side * 6, 16.6, 16 + side * 2, 16);
    eye.closeSubpath();
    QRadialGradient glow(QPointF(16 + side * 4.5, 15), 4);
    glow.setColorAt(0, QColor(255, 250, 160, 200));
    glow.setColorAt(1, QColor(255, 200, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(16 + side * 4.5, 15), 4, 3);
    p.fillPath(eye, QColor(255, 236, 60));
  }
  // Nostrils and a grim mouth with fangs.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 4, 2));
  p.drawEllipse(QPointF(14.8, 19.6), 0.7, 0.5);
  p.drawEllipse(QPointF(17.2, 19.6), 0.7, 0.5);
  QPainterPath mouth;
  mouth.moveTo(11.5, 22);
  mouth.quadTo(16, 24.5, 20.5, 22);
  mouth.quadTo(16, 26.5, 11.5, 22);
  mouth.closeSubpath();
  p.fillPath(mouth, QColor(40, 2, 0));
  p.setBrush(bone);
  for (int side : {-1, 1}) {
    QPainterPath fang;
    fang.moveTo(16 + side * 3.6, 22.7);
    fang.lineTo(16 + side * 2.4, 23.2);
    fang.lineTo(16 + side * 3.2, 25);
    fang.closeSubpath();
    p.drawPath(fang);
  }
  p.restore();
}

void AntivirusIcon(QPainter& p) {
  // A shield with a tick.
  p.save();
  GroundShadow(p, QPointF(16, 30), 10, 1.6);
  QPainterPath shield;
  shield.moveTo(16, 1.5);
  shield.cubicTo(20, 4, 24.5, 4.8, 28.5, 4.5);
  shield.cubicTo(29, 16, 25, 25, 16, 30);
  shield.cubicTo(7, 25, 3, 16, 3.5, 4.5);
  shield.cubicTo(7.5, 4.8, 12, 4, 16, 1.5);
  shield.closeSubpath();
  QLinearGradient rim(4, 2, 28, 30);
  rim.setColorAt(0, QColor(250, 250, 252));
  rim.setColorAt(0.5, QColor(170, 178, 192));
  rim.setColorAt(1, QColor(96, 104, 120));
  p.setPen(QPen(QColor(50, 56, 70), 1.0));
  p.setBrush(rim);
  p.drawPath(shield);

  // The field inside the rim.
  QTransform inset;
  inset.translate(16, 16);
  inset.scale(0.8, 0.8);
  inset.translate(-16, -15.2);
  const QPainterPath field = inset.map(shield);
  QLinearGradient green(0, 3, 0, 28);
  green.setColorAt(0, QColor(110, 220, 110));
  green.setColorAt(0.55, QColor(20, 150, 50));
  green.setColorAt(1, QColor(6, 90, 30));
  p.setPen(QPen(QColor(10, 70, 20), 0.8));
  p.setBrush(green);
  p.drawPath(field);
  // Left half a little lighter, as if lit from the left.
  p.save();
  p.setClipPath(field);
  p.fillRect(QRectF(0, 0, 16, 32), QColor(255, 255, 255, 36));
  p.restore();

  // The tick.
  QPainterPath tick;
  tick.moveTo(10, 15.5);
  tick.lineTo(14.5, 20.5);
  tick.lineTo(22.5, 9.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(Stroke(QColor(0, 60, 10, 140), 4.2));
  p.save();
  p.translate(0.4, 0.6);
  p.drawPath(tick);
  p.restore();
  p.setPen(Stroke(QColor(255, 255, 255), 3.0));
  p.drawPath(tick);
  p.restore();
}

void RecycleIcon(QPainter& p) {
  // An empty wire-mesh waste basket.
  p.save();
  GroundShadow(p, QPointF(16, 29.5), 10, 2);
  const QColor wire(70, 90, 120);
  QPainterPath body;
  body.moveTo(5, 7);
  body.lineTo(27, 7);
  body.lineTo(24, 28);
  body.quadTo(16, 30.5, 8, 28);
  body.closeSubpath();
  // The inside back wall shows through the mesh.
  QLinearGradient inside(5, 0, 27, 0);
  inside.setColorAt(0, QColor(200, 214, 232, 200));
  inside.setColorAt(0.5, QColor(236, 244, 252, 150));
  inside.setColorAt(1, QColor(150, 170, 200, 220));
  p.setPen(Qt::NoPen);
  p.setBrush(inside);
  p.drawPath(body);
  // The mesh: slats converging to the bottom and a few hoops.
  p.save();
  p.setClipPath(body);
  p.setPen(QPen(wire, 0.8));
  for (int i = 0; i <= 8; ++i) {
    const qreal top = 5 + i * 22.0 / 8;
    const qreal bottom = 8 + i * 16.0 / 8;
    p.drawLine(QPointF(top, 7), QPointF(bottom, 29));
  }
  p.setBrush(Qt::NoBrush);
  for (qreal y : {13.0, 19.0, 24.5}) {
    const qreal inset = (y - 7) * 3 / 21;
    p.drawArc(QRectF(5 + inset, y - 1.5, 22 - 2 * inset, 3), 180 * 16, 180 * 16);
  }
  p.restore();
  p.setPen(QPen(QColor(40, 56, 84), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(body);
  // The rim, seen from a little above.
  QLinearGradient metal(4, 0, 28, 0);
  metal.setColorAt(0, QColor(150, 166, 190));
  metal.setColorAt(0.4, QColor(250, 252, 255));
  metal.setColorAt(1, QColor(110, 126, 156));
  p.setPen(QPen(QColor(40, 56, 84), 1.0));
  p.setBrush(metal);
  QPainterPath rim;
  rim.addEllipse(QRectF(3.5, 4, 25, 6));
  rim.addEllipse(QRectF(5.5, 5.3, 21, 3.4));
  rim.setFillRule(Qt::OddEvenFill);
  p.drawPath(rim);
  p.setBrush(QColor(60, 76, 104, 120));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(5.5, 5.3, 21, 3.4));
  p.restore();
}

void InternetIcon(QPainter& p) {
  // A globe with meridians and green lands.
  p.save();
  const QPointF c(16, 16);
  const qreal r = 14.5;
  QPainterPath globe;
  globe.addEllipse(c, r, r);
  QRadialGradient sea(QPointF(11, 10), 22);
  sea.setColorAt(0, QColor(150, 220, 255));
  sea.setColorAt(0.45, QColor(30, 130, 230));
  sea.setColorAt(1, QColor(6, 40, 130));
  p.fillPath(globe, sea);

  p.save();
  p.setClipPath(globe);
  QPainterPath land;
  // One large continent on the left, a smaller one to the right and an island.
  land.moveTo(6, 6);
  land.cubicTo(10, 3.5, 14, 5, 14.5, 8);
  land.cubicTo(15, 10.5, 12, 11, 12.5, 14);
  land.cubicTo(13, 17, 15.5, 18.5, 13.5, 22);
  land.cubicTo(12, 25, 10.5, 27, 9.5, 24);
  land.cubicTo(8.5, 21, 6, 19, 4, 17);
  land.cubicTo(1.5, 14, 2.5, 8.5, 6, 6);
  land.closeSubpath();
  land.moveTo(19, 5);
  land.cubicTo(23, 4, 28, 7, 28.5, 11);
  land.cubicTo(29, 14, 25.5, 13.5, 24, 16);
  land.cubicTo(22.5, 18.5, 19.5, 16, 19.5, 13);
  land.cubicTo(19.5, 10.5, 17, 7, 19, 5);
  land.closeSubpath();
  land.addEllipse(QRectF(21, 21, 5, 3.5));
  QLinearGradient grass(0, 3, 0, 28);
  grass.setColorAt(0, QColor(150, 220, 90));
  grass.setColorAt(1, QColor(30, 130, 40));
  p.setPen(QPen(QColor(20, 90, 30), 0.6));
  p.setBrush(grass);
  p.drawPath(land);
  // Meridians and parallels.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 110), 0.6));
  for (qreal k : {0.35, 0.75}) p.drawEllipse(c, r * k, r);
  p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
  for (qreal dy : {-7.5, 0.0, 7.5}) {
    const qreal half = qSqrt(r * r - dy * dy);
    p.drawLine(QPointF(c.x() - half, c.y() + dy), QPointF(c.x() + half, c.y() + dy));
  }
  // Shade on the night side.
  QRadialGradient night(QPointF(9, 9), 26);
  night.setColorAt(0.55, QColor(0, 0, 40, 0));
  night.setColorAt(1, QColor(0, 0, 40, 140));
  p.fillRect(QRectF(0, 0, 32, 32), night);
  p.restore();

  // A glint.
  QRadialGradient glint(QPointF(10.5, 9), 5);
  glint.setColorAt(0, QColor(255, 255, 255, 190));
  glint.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glint);
  p.drawEllipse(QPointF(10.5, 9), 5, 4);
  p.setPen(QPen(QColor(6, 30, 90), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(globe);
  p.restore();
}

// ---------------------------------------------------------------------------
// The parts in My Computer.

void HardDiskIcon(QPainter& p) {
  // A drive seen from above and in front: a metal lid with a label, and a
  // front with a busy lamp.
  p.save();
  GroundShadow(p, QPointF(16, 27.5), 15, 2.5);
  const QColor outline(50, 54, 64);
  QPainterPath lid;
  lid.moveTo(6.5, 8.5);
  lid.lineTo(30.5, 8.5);
  lid.lineTo(25.5, 18.5);
  lid.lineTo(1.5, 18.5);
  lid.closeSubpath();
  QLinearGradient steel(2, 8, 30, 18);
  steel.setColorAt(0, QColor(236, 240, 246));
  steel.setColorAt(0.5, QColor(196, 202, 214));
  steel.setColorAt(1, QColor(150, 158, 172));
  p.setPen(QPen(outline, 1.0));
  p.setBrush(steel);
  p.drawPath(lid);
  // The label on the lid.
  QPainterPath label;
  label.moveTo(10, 10.5);
  label.lineTo(22.5, 10.5);
  label.lineTo(20, 15.5);
  label.lineTo(7.5, 15.5);
  label.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 240));
  p.drawPath(label);
  p.setPen(QPen(QColor(40, 90, 200), 0.8));
  p.drawLine(QPointF(10.5, 12.2), QPointF(19.5, 12.2));
  p.setPen(QPen(QColor(150, 150, 150), 0.6));
  p.drawLine(QPointF(9.5, 14), QPointF(17, 14));
  // The front and the side.
  p.setPen(QPen(outline, 1.0));
  p.setBrush(Vertical(18, 25, QColor(120, 126, 140), QColor(70, 74, 86)));
  p.drawRect(QRectF(1.5, 18.5, 24, 6));
  QPainterPath side;
  side.moveTo(25.5, 18.5);
  side.lineTo(30.5, 8.5);
  side.lineTo(30.5, 14.5);
  side.lineTo(25.5, 24.5);
  side.closeSubpath();
  p.setBrush(QColor(90, 96, 110));
  p.drawPath(side);
  // Vents and the busy lamp on the front.
  p.setPen(QPen(QColor(40, 42, 50), 0.8));
  for (qreal x = 4; x < 14; x += 2) p.drawLine(QPointF(x, 20.5), QPointF(x, 22.5));
  Led(p, QPointF(21.5, 21.5), 1.2, QColor(60, 230, 60));
  p.restore();
}

void CdRomIcon(QPainter& p) {
  // A drive with its tray out and a disc on it.
  p.save();
  GroundShadow(p, QPointF(16, 29), 15, 2.5);
  const QColor outline(70, 66, 58);
  // The tray.
  QPainterPath tray;
  tray.moveTo(5.5, 18.5);
  tray.lineTo(26.5, 18.5);
  tray.lineTo(29.5, 4.5);
  tray.lineTo(2.5, 4.5);
  tray.closeSubpath();
  p.setPen(QPen(QColor(30, 30, 34), 1.0));
  p.setBrush(Vertical(4, 19, QColor(70, 72, 80), QColor(30, 30, 36)));
  p.drawPath(tray);
  // The disc lying on it, foreshortened.
  Disc(p, QRectF(5, 4.5, 22, 13));
  // The drive's front.
  p.setPen(QPen(outline, 1.0));
  p.setBrush(Vertical(18, 28, QColor(244, 240, 226), QColor(190, 182, 160)));
  p.drawRect(QRectF(1.5, 18.5, 29, 9));
  p.setBrush(QColor(40, 40, 44));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(4, 18.5, 24, 2));
  // The eject button and the lamp.
  p.setPen(QPen(QColor(120, 114, 100), 0.8));
  p.setBrush(QColor(214, 208, 190));
  p.drawRoundedRect(QRectF(22.5, 23, 5, 2.5), 0.6, 0.6);
  Led(p, QPointF(5.5, 24.2), 0.9, QColor(255, 170, 30));
  p.restore();
}

void FloppyIcon(QPainter& p) {
  // A three-and-a-half inch diskette.
  p.save();
  QPainterPath body;
  body.moveTo(3.5, 3.5);
  body.lineTo(26.5, 3.5);
  body.lineTo(28.5, 5.5);
  body.lineTo(28.5, 28.5);
  body.lineTo(3.5, 28.5);
  body.closeSubpath();
  QLinearGradient plastic(3, 3, 28, 28);
  plastic.setColorAt(0, QColor(70, 100, 190));
  plastic.setColorAt(1, QColor(20, 34, 96));
  p.setPen(QPen(QColor(10, 16, 50), 1.0));
  p.setBrush(plastic);
  p.drawPath(body);
  // The metal shutter with its window.
  QLinearGradient metal(9, 0, 23, 0);
  metal.setColorAt(0, QColor(170, 176, 188));
  metal.setColorAt(0.45, QColor(248, 250, 252));
  metal.setColorAt(1, QColor(140, 146, 160));
  p.setPen(QPen(QColor(60, 64, 76), 0.8));
  p.setBrush(metal);
  p.drawRect(QRectF(9.5, 3.5, 14, 9));
  p.setBrush(QColor(40, 44, 56));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(17, 5, 3, 6));
  // The label.
  p.setPen(QPen(QColor(120, 120, 130), 0.6));
  p.setBrush(QColor(252, 252, 246));
  p.drawRect(QRectF(6.5, 16.5, 19, 12));
  p.setPen(QPen(QColor(210, 60, 60), 0.8));
  p.drawLine(QPointF(7, 18.8), QPointF(25, 18.8));
  p.setPen(QPen(QColor(150, 170, 210), 0.6));
  for (qreal y : {21.5, 24.0, 26.5}) p.drawLine(QPointF(8.5, y), QPointF(23.5, y));
  // The write-protect notch.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 16, 50));
  p.drawRect(QRectF(4.5, 24.5, 1.5, 2.5));
  p.restore();
}

void SoundCardIcon(QPainter& p) {
  // An expansion card: green board, chips, gold fingers, and a bracket with
  // three sockets.
  p.save();
  QPainterPath board;
  board.moveTo(6.5, 5.5);
  board.lineTo(29.5, 5.5);
  board.lineTo(29.5, 22.5);
  board.lineTo(6.5, 22.5);
  board.closeSubpath();
  p.setPen(QPen(QColor(10, 60, 20), 1.0));
  p.setBrush(Vertical(5, 23, QColor(40, 150, 70), QColor(16, 96, 40)));
  p.drawPath(board);
  // Traces.
  p.setPen(QPen(QColor(150, 220, 120, 120), 0.5));
  for (qreal y : {8.0, 9.5, 18.0}) p.drawLine(QPointF(8, y), QPointF(27, y));
  // Chips.
  p.setPen(QPen(QColor(10, 10, 14), 0.6));
  p.setBrush(Vertical(10, 17, QColor(70, 70, 80), QColor(24, 24, 30)));
  p.drawRect(QRectF(9.5, 11.5, 7, 5));
  p.drawRect(QRectF(19.5, 11.5, 4, 4));
  p.setBrush(QColor(200, 150, 40));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(26.5, 15), 1.4, 1.4);
  // A small note printed on the big chip.
  p.setPen(QPen(QColor(240, 240, 240), 0.6));
  p.drawLine(QPointF(13.8, 12.6), QPointF(13.8, 15));
  p.setBrush(QColor(240, 240, 240));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(13, 15.2), 0.9, 0.7);
  // Gold fingers along the bottom edge.
  p.setBrush(Vertical(22, 27, QColor(255, 226, 120), QColor(190, 140, 30)));
  for (qreal x = 10; x < 27; x += 2) p.drawRect(QRectF(x, 22.5, 1.2, 3.5));
  // The metal bracket on the left with its sockets.
  p.setPen(QPen(QColor(70, 74, 84), 0.8));
  p.setBrush(Horizontal(2, 7, QColor(230, 232, 236), QColor(150, 154, 164)));
  p.drawRect(QRectF(2.5, 1.5, 4, 28));
  const std::pair<qreal, QColor> sockets[] = {
      {8.0, QColor(60, 200, 80)}, {14.0, QColor(255, 120, 170)}, {20.0, QColor(80, 150, 255)}};
  for (const auto& [y, color] : sockets) {
    Led(p, QPointF(4.5, y), 1.4, color);
    p.setBrush(QColor(20, 20, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(4.5, y), 0.5, 0.5);
  }
  p.restore();
}

void SpeakersIcon(QPainter& p) {
  // A pair of small speakers.
  p.save();
  GroundShadow(p, QPointF(15.5, 28.5), 15, 2);
  for (qreal x : {1.5, 16.5}) {
    const QRectF box(x, 8.5, 13, 20);
    p.setPen(QPen(QColor(20, 20, 26), 1.0));
    p.setBrush(Horizontal(box.left(), box.right(), QColor(90, 92, 104), QColor(40, 40, 48)));
    p.drawRoundedRect(box, 1.5, 1.5);
    const qreal cx = box.center().x();
    // The tweeter.
    QRadialGradient small(QPointF(cx - 0.5, 12.5), 2.6);
    small.setColorAt(0, QColor(200, 200, 210));
    small.setColorAt(1, QColor(30, 30, 36));
    p.setPen(QPen(QColor(14, 14, 18), 0.6));
    p.setBrush(small);
    p.drawEllipse(QPointF(cx, 13), 2.2, 2.2);
    // The woofer.
    QRadialGradient cone(QPointF(cx - 1, 20.5), 5.5);
    cone.setColorAt(0, QColor(150, 152, 164));
    cone.setColorAt(0.3, QColor(60, 62, 72));
    cone.setColorAt(1, QColor(18, 18, 22));
    p.setBrush(cone);
    p.drawEllipse(QPointF(cx, 21.5), 4.6, 4.6);
    p.setBrush(QColor(170, 172, 184));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx, 21.5), 1.2, 1.2);
  }
  // Sound in the air.
  p.setBrush(Qt::NoBrush);
  p.setPen(Stroke(QColor(30, 120, 230), 1.0));
  for (qreal r : {2.5, 5.0}) p.drawArc(QRectF(15.5 - r, 7.5 - r, 2 * r, 2 * r), 50 * 16, 80 * 16);
  p.restore();
}

void ModemIcon(QPainter& p) {
  // An external modem: a flat box with lamps on its front and a signal over it.
  p.save();
  GroundShadow(p, QPointF(15.5, 27.5), 15, 2.2);
  const QColor outline(60, 58, 52);
  QPainterPath top;
  top.moveTo(5.5, 13.5);
  top.lineTo(29.5, 13.5);
  top.lineTo(25.5, 19.5);
  top.lineTo(1.5, 19.5);
  top.closeSubpath();
  p.setPen(QPen(outline, 1.0));
  p.setBrush(Vertical(13, 20, QColor(246, 242, 230), QColor(206, 198, 178)));
  p.drawPath(top);
  p.setBrush(Vertical(19, 25, QColor(196, 188, 168), QColor(150, 142, 122)));
  p.drawRect(QRectF(1.5, 19.5, 24, 5));
  QPainterPath side;
  side.moveTo(25.5, 19.5);
  side.lineTo(29.5, 13.5);
  side.lineTo(29.5, 18.5);
  side.lineTo(25.5, 24.5);
  side.closeSubpath();
  p.setBrush(QColor(160, 152, 132));
  p.drawPath(side);
  // The row of lamps.
  const QColor lamps[] = {QColor(60, 230, 60), QColor(60, 230, 60), QColor(255, 180, 30),
                          QColor(255, 70, 40), QColor(60, 230, 60)};
  for (int i = 0; i < 5; ++i) Led(p, QPointF(5 + i * 3.6, 22), 0.9, lamps[i]);
  // A vent on the lid.
  p.setPen(QPen(QColor(150, 140, 120), 0.7));
  for (qreal x = 11; x < 22; x += 2) p.drawLine(QPointF(x + 1, 15), QPointF(x, 18));
  // The signal.
  p.setBrush(Qt::NoBrush);
  p.setPen(Stroke(QColor(30, 120, 230), 1.1));
  for (qreal r : {3.0, 6.0, 9.0}) p.drawArc(QRectF(22 - r, 11 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
  Led(p, QPointF(22, 11), 1.1, QColor(30, 120, 230));
  p.restore();
}

}  // namespace pictures::paint
