// The splash pictures: an evening room with a desk under a big window, and
// the monitor that stands on the desk.
//
// Where things land on the splash window (in the background's own units):
// the logo hangs in the sky of the window's middle pane (195..236, 25..66),
// the monitor inset stands on the desk (145..266, 170..271), and the loading
// caption and gauge sit on the desk's front panel (from y 270 down), which is
// kept plain on purpose.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "ui/pictures_paint.h"

namespace pictures::paint {
namespace {

// A small fixed sequence of pseudo-random numbers, so the scene is always
// the same.
class Dice {
 public:
  explicit Dice(quint32 seed) : state_(seed ? seed : 1) {}
  qreal Next() {  // in [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ % 100000) / 100000.0;
  }
  qreal Between(qreal lo, qreal hi) { return lo + (hi - lo) * Next(); }

 private:
  quint32 state_;
};

constexpr QPointF kSun(215.5, 45.5);         // centre of the logo over the sky
constexpr QRectF kWindow(108, 8, 215, 150);  // glass area incl. frame

void Wall(QPainter& p) {
  QLinearGradient wall(0, 0, 0, 250);
  wall.setColorAt(0, QColor(44, 40, 86));
  wall.setColorAt(1, QColor(88, 62, 104));
  p.fillRect(QRectF(0, 0, kSplashWidth, 250), wall);
  // Wallpaper stripes.
  for (int x = 6; x < kSplashWidth; x += 18) {
    p.fillRect(QRectF(x, 0, 6, 250), QColor(255, 255, 255, 10));
  }
  // Warm light thrown by the desk lamp on the left.
  QRadialGradient lamp(QPointF(70, 200), 150);
  lamp.setColorAt(0, QColor(255, 200, 120, 120));
  lamp.setColorAt(1, QColor(255, 200, 120, 0));
  p.fillRect(QRectF(0, 0, kSplashWidth, 250), lamp);
}

void Sky(QPainter& p, const QRectF& glass) {
  QLinearGradient sky(0, glass.top(), 0, glass.bottom());
  sky.setColorAt(0.0, QColor(34, 52, 120));
  sky.setColorAt(0.45, QColor(150, 92, 160));
  sky.setColorAt(0.75, QColor(246, 130, 110));
  sky.setColorAt(1.0, QColor(255, 196, 120));
  p.fillRect(glass, sky);
  // The glow around the logo, which rises over the town like a sun.
  QRadialGradient glow(kSun, 46);
  glow.setColorAt(0.0, QColor(255, 250, 210, 230));
  glow.setColorAt(0.45, QColor(255, 220, 160, 110));
  glow.setColorAt(1.0, QColor(255, 220, 160, 0));
  p.fillRect(glass, glow);
  // A few stars where the sky is darkest.
  Dice dice(7);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 22; ++i) {
    const QPointF s(dice.Between(glass.left(), glass.right()),
                    dice.Between(glass.top(), glass.top() + 55));
    if (QLineF(s, kSun).length() < 40) continue;
    const qreal r = dice.Between(0.4, 1.1);
    p.setBrush(QColor(255, 255, 230, int(dice.Between(120, 230))));
    p.drawEllipse(s, r, r);
  }
  // Thin evening clouds.
  p.setBrush(QColor(255, 170, 150, 70));
  p.drawRoundedRect(QRectF(glass.left() + 10, glass.top() + 78, 70, 5), 2.5, 2.5);
  p.drawRoundedRect(QRectF(glass.left() + 130, glass.top() + 70, 60, 4), 2, 2);
  p.drawRoundedRect(QRectF(glass.left() + 150, glass.top() + 84, 40, 4), 2, 2);
}

void Town(QPainter& p, const QRectF& glass) {
  Dice dice(42);
  const qreal ground = glass.bottom();
  // Far row, hazy.
  p.setPen(Qt::NoPen);
  qreal x = glass.left() - 4;
  while (x < glass.right()) {
    const qreal w = dice.Between(10, 22);
    const qreal h = dice.Between(14, 34);
    p.setBrush(QColor(120, 76, 120));
    p.drawRect(QRectF(x, ground - h - 10, w, h + 10));
    x += w + dice.Between(-2, 3);
  }
  // Near row with lit windows.
  x = glass.left() - 6;
  while (x < glass.right()) {
    const qreal w = dice.Between(14, 28);
    const qreal h = dice.Between(18, 46);
    const QRectF b(x, ground - h, w, h);
    p.setBrush(QColor(46, 30, 66));
    p.drawRect(b);
    if (dice.Next() < 0.3) {  // a roof antenna
      p.fillRect(QRectF(b.center().x(), b.top() - 6, 1, 6), QColor(46, 30, 66));
    }
    for (qreal wy = b.top() + 4; wy < ground - 4; wy += 6) {
      for (qreal wx = b.left() + 3; wx < b.right() - 3; wx += 5) {
        if (dice.Next() < 0.35) {
          p.fillRect(QRectF(wx, wy, 2.2, 2.6), QColor(255, 214, 110, 220));
        }
      }
    }
    x += w + dice.Between(0, 3);
  }
}

void Window(QPainter& p) {
  const QRectF frame = kWindow;
  const QRectF glass = frame.adjusted(6, 6, -6, -6);
  p.save();
  p.setClipRect(glass);
  Sky(p, glass);
  Town(p, glass);
  p.restore();

  // The frame: outer casing, two mullions, sill.
  const QColor wood(236, 228, 214);
  const QColor woodShade(170, 156, 140);
  QPainterPath casing;
  casing.addRect(frame);
  casing.addRect(glass);
  casing.setFillRule(Qt::OddEvenFill);
  p.fillPath(casing, wood);
  const qreal pane = glass.width() / 3;
  for (int i = 1; i <= 2; ++i) {
    const qreal mx = glass.left() + pane * i;
    p.fillRect(QRectF(mx - 2.5, glass.top(), 5, glass.height()), wood);
    p.fillRect(QRectF(mx + 1.5, glass.top(), 1, glass.height()), woodShade);
  }
  p.fillRect(QRectF(glass.left(), glass.top() + 96, glass.width(), 4), wood);
  p.setPen(QPen(woodShade, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(glass.adjusted(-0.5, -0.5, 0.5, 0.5));
  // Sill.
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(frame.left() - 8, frame.bottom(), frame.width() + 16, 6), wood);
  p.fillRect(QRectF(frame.left() - 8, frame.bottom() + 6, frame.width() + 16, 2), woodShade);
}

void Curtain(QPainter& p, qreal left, qreal width, bool leftSide) {
  const qreal top = 2, bottom = 196;
  QPainterPath drape;
  const qreal tie = leftSide ? left + width * 0.35 : left + width * 0.65;
  drape.moveTo(left, top);
  drape.lineTo(left + width, top);
  if (leftSide) {
    drape.cubicTo(left + width, top + 80, tie, 120, tie + 2, 130);
    drape.cubicTo(tie + 8, 150, left + width + 6, 180, left + width + 4, bottom);
    drape.lineTo(left, bottom);
  } else {
    drape.lineTo(left + width, bottom);
    drape.lineTo(left - 4, bottom);
    drape.cubicTo(left - 6, 180, tie - 8, 150, tie - 2, 130);
    drape.cubicTo(tie, 120, left, top + 80, left, top);
  }
  drape.closeSubpath();
  QLinearGradient folds(left, 0, left + width, 0);
  folds.setSpread(QGradient::ReflectSpread);
  folds.setColorAt(0.0, QColor(150, 28, 48));
  folds.setColorAt(0.3, QColor(196, 52, 64));
  folds.setColorAt(0.6, QColor(120, 18, 40));
  folds.setColorAt(1.0, QColor(180, 40, 58));
  p.fillPath(drape, folds);
  // Tie-back.
  p.fillRect(QRectF(leftSide ? left : tie - 6, 126, 8 + width * 0.35, 4), QColor(236, 190, 80));
}

void CurtainRail(QPainter& p) {
  p.fillRect(QRectF(84, 2, 264, 3), QColor(120, 90, 60));
  p.setBrush(QColor(150, 114, 70));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(84, 3.5), 3.5, 3.5);
  p.drawEllipse(QPointF(348, 3.5), 3.5, 3.5);
}

void Shelf(QPainter& p) {
  // A wall shelf on the left with books and a box of floppies.
  p.fillRect(QRectF(10, 92, 70, 5), QColor(140, 92, 52));
  p.fillRect(QRectF(10, 97, 70, 2), QColor(84, 52, 30));
  const QColor spines[] = {QColor(60, 120, 190), QColor(220, 180, 70), QColor(80, 160, 100),
                           QColor(200, 80, 70), QColor(150, 110, 190)};
  qreal x = 14;
  int i = 0;
  for (qreal h : {26.0, 22.0, 28.0, 20.0, 24.0}) {
    const qreal w = (i % 2) ? 6 : 7.5;
    p.fillRect(QRectF(x, 92 - h, w, h), spines[i]);
    p.fillRect(QRectF(x + 1, 92 - h + 4, w - 2, 1.5), QColor(255, 255, 255, 90));
    x += w + 0.8;
    ++i;
  }
  // Floppies in a box.
  p.fillRect(QRectF(60, 76, 18, 16), QColor(70, 70, 80));
  for (int k = 0; k < 3; ++k) {
    p.fillRect(QRectF(62 + k * 5, 70 + k, 4, 8), QColor(40 + k * 40, 60, 140 - k * 30));
  }
}

void Clock(QPainter& p) {
  const QPointF c(392, 60);
  p.setPen(QPen(QColor(60, 40, 30), 2.5));
  p.setBrush(QColor(250, 244, 226));
  p.drawEllipse(c, 21, 21);
  p.setPen(QPen(QColor(60, 40, 30), 1.2));
  for (int h = 0; h < 12; ++h) {
    const qreal a = qDegreesToRadians(h * 30.0);
    p.drawLine(c + QPointF(qSin(a) * 16, -qCos(a) * 16),
               c + QPointF(qSin(a) * 18.5, -qCos(a) * 18.5));
  }
  // Ten to nine: late in the evening.
  p.setPen(QPen(QColor(40, 30, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
  const qreal hour = qDegreesToRadians(8 * 30.0 + 25);
  p.drawLine(c, c + QPointF(qSin(hour) * 10, -qCos(hour) * 10));
  p.setPen(QPen(QColor(40, 30, 20), 1.4, Qt::SolidLine, Qt::RoundCap));
  const qreal minute = qDegreesToRadians(50 * 6.0);
  p.drawLine(c, c + QPointF(qSin(minute) * 15, -qCos(minute) * 15));
  p.setBrush(QColor(200, 40, 40));
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, 1.6, 1.6);
}

void Poster(QPainter& p) {
  // A small framed picture on the right: a floppy disk drawn in bold.
  const QRectF frame(360, 104, 52, 62);
  p.fillRect(frame, QColor(40, 30, 26));
  const QRectF art = frame.adjusted(4, 4, -4, -4);
  QLinearGradient bg(art.topLeft(), art.bottomRight());
  bg.setColorAt(0, QColor(80, 200, 220));
  bg.setColorAt(1, QColor(40, 110, 180));
  p.fillRect(art, bg);
  const QRectF disk(art.left() + 8, art.top() + 11, 28, 30);
  p.fillRect(disk, QColor(30, 34, 48));
  p.fillRect(QRectF(disk.left() + 7, disk.top(), 14, 9), QColor(200, 204, 214));
  p.fillRect(QRectF(disk.left() + 16, disk.top() + 1.5, 3, 6), QColor(30, 34, 48));
  p.fillRect(QRectF(disk.left() + 4, disk.top() + 15, 20, 15), QColor(245, 245, 240));
}

void Desk(QPainter& p) {
  // Top surface, seen slightly from above.
  QPainterPath top;
  top.moveTo(8, 238);
  top.lineTo(443, 238);
  top.lineTo(451, 262);
  top.lineTo(0, 262);
  top.closeSubpath();
  QLinearGradient topShade(0, 238, 0, 262);
  topShade.setColorAt(0, QColor(150, 96, 56));
  topShade.setColorAt(1, QColor(186, 124, 72));
  p.fillPath(top, topShade);
  // Grain on the top.
  Dice dice(3);
  p.setPen(QPen(QColor(120, 72, 38, 70), 0.8));
  for (int i = 0; i < 9; ++i) {
    const qreal y = dice.Between(241, 260);
    const qreal x0 = dice.Between(0, 300);
    p.drawLine(QPointF(x0, y), QPointF(x0 + dice.Between(60, 150), y + 0.4));
  }
  // Front edge.
  p.fillRect(QRectF(0, 262, kSplashWidth, 7), QColor(206, 146, 90));
  p.fillRect(QRectF(0, 268, kSplashWidth, 1.5), QColor(110, 66, 34));
  // Front panel: deliberately plain, the loading caption and gauge sit here.
  QLinearGradient front(0, 269, 0, kSplashHeight);
  front.setColorAt(0, QColor(132, 82, 46));
  front.setColorAt(1, QColor(98, 58, 32));
  p.fillRect(QRectF(0, 269.5, kSplashWidth, kSplashHeight - 269.5), front);
  // Drawer knobs out at the ends, clear of the gauge.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(226, 184, 110));
  p.drawEllipse(QPointF(20, 300), 3.2, 3.2);
  p.drawEllipse(QPointF(431, 300), 3.2, 3.2);
  p.setPen(QPen(QColor(76, 44, 24), 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(36.5, 276), QPointF(36.5, kSplashHeight));
  p.drawLine(QPointF(414.5, 276), QPointF(414.5, kSplashHeight));
}

void Lamp(QPainter& p) {
  // Light cone on the desk.
  QPainterPath cone;
  cone.moveTo(78, 172);
  cone.lineTo(104, 172);
  cone.lineTo(150, 258);
  cone.lineTo(30, 258);
  cone.closeSubpath();
  QLinearGradient light(0, 172, 0, 258);
  light.setColorAt(0, QColor(255, 236, 170, 120));
  light.setColorAt(1, QColor(255, 236, 170, 30));
  p.fillPath(cone, light);
  // Base, arm and shade.
  const QColor metal(40, 120, 90);
  p.setPen(Qt::NoPen);
  p.setBrush(metal);
  p.drawEllipse(QRectF(26, 246, 40, 10));
  p.setPen(QPen(metal, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath arm;
  arm.moveTo(46, 250);
  arm.lineTo(54, 196);
  arm.lineTo(84, 166);
  p.drawPath(arm);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 80, 60));
  p.drawEllipse(QPointF(54, 196), 3.5, 3.5);
  QPainterPath shade;
  shade.moveTo(76, 156);
  shade.lineTo(98, 150);
  shade.lineTo(110, 172);
  shade.lineTo(74, 178);
  shade.closeSubpath();
  QLinearGradient shadeFill(76, 150, 104, 178);
  shadeFill.setColorAt(0, QColor(70, 170, 130));
  shadeFill.setColorAt(1, QColor(28, 96, 70));
  p.fillPath(shade, shadeFill);
  p.setBrush(QColor(255, 246, 200));
  p.drawEllipse(QPointF(92, 175), 8, 2.4);
}

void Mug(QPainter& p) {
  const QRectF body(112, 232, 18, 22);
  p.setPen(QPen(QColor(190, 50, 40), 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(125, 237, 10, 11));
  p.setPen(Qt::NoPen);
  QLinearGradient g(body.left(), 0, body.right(), 0);
  g.setColorAt(0, QColor(240, 90, 70));
  g.setColorAt(1, QColor(180, 40, 34));
  p.setBrush(g);
  p.drawRoundedRect(body, 2, 2);
  p.setBrush(QColor(80, 44, 24));
  p.drawEllipse(QRectF(112.5, 230.5, 17, 4));
  // Steam.
  p.setPen(QPen(QColor(255, 255, 255, 110), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath steam;
  steam.moveTo(118, 228);
  steam.cubicTo(114, 222, 122, 218, 118, 211);
  steam.moveTo(124, 228);
  steam.cubicTo(120, 223, 128, 219, 124, 214);
  p.drawPath(steam);
}

void Books(QPainter& p) {
  struct Book {
    qreal x, w, h;
    QColor color;
  };
  const Book stack[] = {
      {296, 60, 9, QColor(60, 90, 170)},
      {300, 54, 8, QColor(210, 170, 60)},
      {294, 58, 10, QColor(170, 50, 60)},
      {302, 50, 7, QColor(70, 150, 110)},
  };
  qreal y = 254;
  for (const Book& b : stack) {
    y -= b.h;
    p.fillRect(QRectF(b.x, y, b.w, b.h), b.color);
    p.fillRect(QRectF(b.x + b.w - 6, y + 1, 4, b.h - 2), QColor(255, 255, 255, 70));
    p.fillRect(QRectF(b.x, y + b.h - 1, b.w, 1), QColor(0, 0, 0, 60));
  }
}

void Plant(QPainter& p) {
  // Leaves first, then the pot over their stems.
  const QColor leafDark(34, 110, 60);
  const QColor leafLight(80, 170, 90);
  const struct {
    qreal angle, length;
  } leaves[] = {
      {-70, 46}, {-45, 52}, {-20, 58}, {0, 62}, {18, 56}, {42, 50}, {66, 44}, {-32, 40}, {30, 42},
  };
  const QPointF base(404, 212);
  int i = 0;
  for (const auto& leaf : leaves) {
    p.save();
    p.translate(base);
    p.rotate(leaf.angle);
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.cubicTo(9, -leaf.length * 0.4, 6, -leaf.length * 0.8, 0, -leaf.length);
    shape.cubicTo(-6, -leaf.length * 0.8, -9, -leaf.length * 0.4, 0, 0);
    p.fillPath(shape, (i++ % 2) ? leafLight : leafDark);
    p.setPen(QPen(QColor(20, 70, 36, 140), 0.8));
    p.drawLine(QPointF(0, -2), QPointF(0, -leaf.length + 4));
    p.restore();
  }
  QPainterPath pot;
  pot.moveTo(384, 212);
  pot.lineTo(424, 212);
  pot.lineTo(418, 252);
  pot.lineTo(390, 252);
  pot.closeSubpath();
  QLinearGradient clay(384, 0, 424, 0);
  clay.setColorAt(0, QColor(226, 120, 70));
  clay.setColorAt(1, QColor(160, 70, 40));
  p.fillPath(pot, clay);
  p.fillRect(QRectF(381, 208, 46, 7), QColor(200, 96, 56));
}

void DeskShadows(QPainter& p) {
  // Soft contact shadows so the things on the desk sit on it.
  auto shadow = [&p](QRectF r) {
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(40, 20, 10, 110));
    g.setColorAt(1, QColor(40, 20, 10, 0));
    p.save();
    p.translate(r.center());
    p.scale(1, r.height() / r.width());
    p.translate(-r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.center(), r.width() / 2, r.width() / 2);
    p.restore();
  };
  shadow(QRectF(20, 250, 56, 10));
  shadow(QRectF(106, 249, 34, 8));
  shadow(QRectF(288, 249, 76, 9));
  shadow(QRectF(380, 248, 52, 9));
  shadow(QRectF(168, 251, 76, 9));
}

}  // namespace

void SplashBackground(QPainter& p) {
  p.save();
  Wall(p);
  CurtainRail(p);
  Window(p);
  Curtain(p, 88, 30, true);
  Curtain(p, 313, 30, false);
  Shelf(p);
  Clock(p);
  Poster(p);
  Desk(p);
  DeskShadows(p);
  Lamp(p);
  Mug(p);
  Books(p);
  Plant(p);
  p.restore();
}

void SplashInset(QPainter& p) {
  // The foot rests at y 84, which puts it in the middle of the desk top of
  // the background; below that the picture is left clear.
  p.save();
  // Stand.
  QLinearGradient neck(50, 0, 71, 0);
  neck.setColorAt(0, QColor(150, 146, 136));
  neck.setColorAt(1, QColor(206, 202, 192));
  p.setPen(Qt::NoPen);
  p.setBrush(neck);
  p.drawRect(QRectF(51, 66, 19, 12));
  QPainterPath foot;
  foot.moveTo(39, 77);
  foot.lineTo(82, 77);
  foot.lineTo(91, 83);
  foot.lineTo(30, 83);
  foot.closeSubpath();
  QLinearGradient footFill(0, 77, 0, 83);
  footFill.setColorAt(0, QColor(232, 228, 218));
  footFill.setColorAt(1, QColor(166, 162, 152));
  p.fillPath(foot, footFill);
  p.fillRect(QRectF(30, 83, 61, 1.5), QColor(104, 100, 92));

  // Case.
  const QRectF body(3.5, 1.5, 114, 67);
  QLinearGradient caseFill(0, body.top(), 0, body.bottom());
  caseFill.setColorAt(0, QColor(246, 244, 236));
  caseFill.setColorAt(1, QColor(198, 194, 182));
  p.setPen(QPen(QColor(98, 94, 86), 1));
  p.setBrush(caseFill);
  p.drawRoundedRect(body, 5, 5);

  // Screen with a bluish desktop and the logo in the middle.
  const QRectF bezel(10.5, 7.5, 100, 52);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(54, 56, 62));
  p.drawRoundedRect(bezel, 3, 3);
  const QRectF screen = bezel.adjusted(3, 3, -3, -3);
  QLinearGradient desktop(0, screen.top(), 0, screen.bottom());
  desktop.setColorAt(0, QColor(40, 120, 220));
  desktop.setColorAt(1, QColor(10, 56, 140));
  p.fillRect(screen, desktop);
  QRadialGradient halo(screen.center(), 28);
  halo.setColorAt(0, QColor(140, 200, 255, 160));
  halo.setColorAt(1, QColor(140, 200, 255, 0));
  p.fillRect(screen, halo);
  // Logo, 30 units across, centred on the screen.
  p.save();
  const qreal logo = 30;
  p.translate(screen.center().x() - logo / 2, screen.center().y() - logo / 2);
  p.scale(logo / kLogoBox, logo / kLogoBox);
  Logo(p);
  p.restore();
  // Glass reflection.
  QPainterPath glare;
  glare.moveTo(screen.left(), screen.top());
  glare.lineTo(screen.left() + 36, screen.top());
  glare.lineTo(screen.left() + 12, screen.bottom());
  glare.lineTo(screen.left(), screen.bottom());
  glare.closeSubpath();
  p.fillPath(glare, QColor(255, 255, 255, 28));

  // Badge and power light on the chin.
  p.fillRect(QRectF(52, 62, 17, 2.5), QColor(150, 146, 136));
  p.setBrush(QColor(60, 220, 90));
  p.drawEllipse(QPointF(106, 63.5), 1.8, 1.8);
  p.setBrush(QColor(180, 255, 190, 160));
  p.drawEllipse(QPointF(105.6, 63), 0.7, 0.7);
  p.restore();
}

}  // namespace pictures::paint
