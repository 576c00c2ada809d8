// Paints the "photograph" on the entertainment page: a night-club dance floor
// under coloured spotlights and a mirror ball, with dancers as dark figures
// against the light. It is painted at twice the final size, scaled down,
// then given film grain and a vignette so it reads as a photo, and written
// as a JPEG:
//
//   kvarnus-dosug-photo-generator OUT.jpg
//
// The result is kept in assets/dosug_photo.jpg; run this again only to change
// the picture. Everything is driven by a fixed seed, so the output is the
// same on every run.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 222;
constexpr int kHeight = 352;
constexpr int kOver = 2;  // painted at this multiple, then scaled down
constexpr int W = kWidth * kOver;
constexpr int H = kHeight * kOver;
constexpr double kHorizon = H * 0.47;   // where the far edge of the floor would vanish
constexpr double kFloorTop = H * 0.60;  // the back of the dance floor

class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  uint32_t Raw() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double Next() { return (Raw() >> 8) / double(1 << 24); }
  double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }
  // Roughly normal, mean 0, deviation 1.
  double Normal() {
    double s = 0;
    for (int i = 0; i < 4; ++i) s += Next();
    return (s - 2.0) * 1.732;
  }

 private:
  uint32_t state_;
};

// The club's lights.
const QColor kLights[] = {QColor(255, 40, 170), QColor(40, 190, 255), QColor(255, 190, 40),
                          QColor(150, 70, 255), QColor(60, 255, 150)};

QImage Layer() {
  QImage layer(W, H, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  return layer;
}

// Box blur of an ARGB32 premultiplied image; three passes come close to a
// Gaussian.
void Blur(QImage& image, int radius) {
  if (radius < 1) return;
  const int w = image.width(), h = image.height();
  std::vector<QRgb> line(std::max(w, h));
  for (int pass = 0; pass < 3; ++pass) {
    for (int dir = 0; dir < 2; ++dir) {
      const int len = dir == 0 ? w : h;
      const int count = dir == 0 ? h : w;
      for (int k = 0; k < count; ++k) {
        auto at = [&](int i) -> QRgb& {
          return dir == 0 ? reinterpret_cast<QRgb*>(image.scanLine(k))[i]
                          : reinterpret_cast<QRgb*>(image.scanLine(i))[k];
        };
        for (int i = 0; i < len; ++i) line[i] = at(i);
        int a = 0, r = 0, g = 0, b = 0;
        auto add = [&](int i, int sign) {
          const QRgb c = line[std::clamp(i, 0, len - 1)];
          a += sign * qAlpha(c);
          r += sign * qRed(c);
          g += sign * qGreen(c);
          b += sign * qBlue(c);
        };
        for (int i = -radius; i <= radius; ++i) add(i, 1);
        const int n = 2 * radius + 1;
        for (int i = 0; i < len; ++i) {
          at(i) = qRgba(r / n, g / n, b / n, a / n);
          add(i - radius, -1);
          add(i + radius + 1, 1);
        }
      }
    }
  }
}

// Adds light: the layer's colours are summed onto the picture.
void AddLight(QImage& image, const QImage& layer) {
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  p.drawImage(0, 0, layer);
}

void Room(QImage& image, Dice& dice) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient dark(0, 0, 0, H);
  dark.setColorAt(0.0, QColor(16, 6, 34));
  dark.setColorAt(0.45, QColor(34, 10, 52));
  dark.setColorAt(0.6, QColor(20, 8, 30));
  dark.setColorAt(1.0, QColor(8, 4, 12));
  p.fillRect(QRectF(0, 0, W, H), dark);
  // The lighting rig: a truss across the ceiling with lamps hanging on it.
  p.setPen(QPen(QColor(60, 56, 70), 2.0 * kOver));
  p.drawLine(QPointF(0, H * 0.05), QPointF(W, H * 0.05));
  p.setPen(QPen(QColor(46, 42, 56), 1.0 * kOver));
  for (double x = 0; x < W; x += 9 * kOver)
    p.drawLine(QPointF(x, H * 0.05 - 3 * kOver), QPointF(x + 9 * kOver, H * 0.05 + 3 * kOver));
  // The back wall's panels glow faintly.
  for (int i = 0; i < 9; ++i) {
    const double x = W * i / 8.0;
    QRadialGradient g(QPointF(x, kFloorTop - 40 * kOver), 36 * kOver);
    QColor c = kLights[int(dice.Between(0, 5))];
    c.setAlpha(60);
    g.setColorAt(0, c);
    c.setAlpha(0);
    g.setColorAt(1, c);
    p.fillRect(QRectF(x - 40 * kOver, kFloorTop - 80 * kOver, 80 * kOver, 80 * kOver), g);
  }
}

// Where a point on the floor, X across and Z deep (in metres from the eye),
// lands on the picture.
QPointF OnFloor(double x, double z) {
  const double focal = W * 0.9;
  const double eye = 1.6;  // the camera's height over the floor
  return QPointF(W / 2.0 + x * focal / z, kHorizon + eye * focal / z);
}

void DanceFloor(QImage& image, Dice& dice) {
  QImage glow = Layer();
  {
    QPainter p(&glow);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Square tiles of half a metre, from the back of the floor to the camera.
    const double zBack = 1.6 * W * 0.9 / (kFloorTop - kHorizon);
    for (double z = zBack; z > 0.8; z -= 0.5) {
      for (double x = -6; x < 6; x += 0.5) {
        const QPointF a = OnFloor(x, z), b = OnFloor(x + 0.5, z);
        const QPointF c = OnFloor(x + 0.5, z - 0.5), d = OnFloor(x, z - 0.5);
        QPainterPath tile;
        tile.moveTo(a);
        tile.lineTo(b);
        tile.lineTo(c);
        tile.lineTo(d);
        tile.closeSubpath();
        QColor col = kLights[int(dice.Between(0, 5))];
        const double lit = dice.Next() < 0.45 ? dice.Between(0.55, 1.0) : dice.Between(0.05, 0.2);
        const double fade = std::clamp(1.4 - z / zBack, 0.3, 1.0);
        col.setAlphaF(lit * fade);
        // Each tile is brighter in its middle, with a dark seam round it.
        QTransform shrink;
        const QPointF mid = (a + b + c + d) / 4;
        shrink.translate(mid.x(), mid.y());
        shrink.scale(0.86, 0.8);
        shrink.translate(-mid.x(), -mid.y());
        p.fillPath(shrink.map(tile), col);
      }
    }
  }
  QImage bloom = glow;
  Blur(bloom, 5 * kOver);
  AddLight(image, glow);
  AddLight(image, bloom);
}

struct Beam {
  QPointF from;
  double angle, spread;  // degrees from straight down
  QColor color;
};

void Spotlights(QImage& image, Dice& dice) {
  QImage layer = Layer();
  std::vector<Beam> beams;
  for (int i = 0; i < 7; ++i) {
    const double x = W * (0.08 + 0.14 * i) + dice.Between(-8, 8) * kOver;
    beams.push_back(
        {QPointF(x, H * 0.055), dice.Between(-34, 34), dice.Between(5, 9), kLights[i % 5]});
  }
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Beam& b : beams) {
      const double len = H * 0.75;
      const double a0 = qDegreesToRadians(b.angle - b.spread);
      const double a1 = qDegreesToRadians(b.angle + b.spread);
      QPainterPath cone;
      cone.moveTo(b.from);
      cone.lineTo(b.from + QPointF(std::sin(a0) * len, std::cos(a0) * len));
      cone.lineTo(b.from + QPointF(std::sin(a1) * len, std::cos(a1) * len));
      cone.closeSubpath();
      QRadialGradient g(b.from, len);
      QColor c = b.color;
      c.setAlpha(120);
      g.setColorAt(0, c);
      c.setAlpha(40);
      g.setColorAt(0.6, c);
      c.setAlpha(0);
      g.setColorAt(1, c);
      p.fillPath(cone, g);
    }
  }
  Blur(layer, 3 * kOver);
  AddLight(image, layer);
  // The lamps themselves.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (const Beam& b : beams) {
    QRadialGradient hot(b.from, 7 * kOver);
    hot.setColorAt(0, QColor(255, 255, 255));
    QColor c = b.color;
    hot.setColorAt(0.35, c);
    c.setAlpha(0);
    hot.setColorAt(1, c);
    p.setPen(Qt::NoPen);
    p.setBrush(hot);
    p.drawEllipse(b.from, 7 * kOver, 7 * kOver);
  }
}

void MirrorBall(QImage& image, Dice& dice) {
  const QPointF c(W * 0.5, H * 0.15);
  const double r = 15 * kOver;
  // Spots of light it throws round the room.
  QImage spots = Layer();
  {
    QPainter p(&spots);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
      const double x = dice.Between(0, W), y = dice.Between(0, H * 0.95);
      const double s = dice.Between(0.6, 1.6) * kOver;
      QColor col = dice.Next() < 0.5 ? QColor(255, 255, 255) : kLights[int(dice.Between(0, 5))];
      col.setAlpha(int(dice.Between(60, 200)));
      p.setBrush(col);
      p.drawEllipse(QPointF(x, y), s * 1.6, s);
    }
  }
  QImage soft = spots;
  Blur(soft, 2 * kOver);
  AddLight(image, spots);
  AddLight(image, soft);

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(80, 80, 90), 1.0 * kOver));
  p.drawLine(QPointF(c.x(), H * 0.05), QPointF(c.x(), c.y() - r));
  QPainterPath ball;
  ball.addEllipse(c, r, r);
  QRadialGradient shade(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
  shade.setColorAt(0, QColor(230, 230, 245));
  shade.setColorAt(0.5, QColor(120, 120, 150));
  shade.setColorAt(1, QColor(30, 30, 50));
  p.fillPath(ball, shade);
  p.setClipPath(ball);
  p.setPen(Qt::NoPen);
  // The facets: rows of small squares, some catching the light.
  for (double y = c.y() - r; y < c.y() + r; y += 3 * kOver) {
    for (double x = c.x() - r; x < c.x() + r; x += 3 * kOver) {
      const double k = dice.Next();
      QColor col = k < 0.15  ? QColor(255, 255, 255, 220)
                   : k < 0.3 ? kLights[int(dice.Between(0, 5))]
                             : QColor(0, 0, 20, int(dice.Between(20, 90)));
      if (k >= 0.15 && k < 0.3) col.setAlpha(180);
      p.setBrush(col);
      p.drawRect(QRectF(x + 0.3 * kOver, y + 0.3 * kOver, 2.4 * kOver, 2.4 * kOver));
    }
  }
}

// One dancer as a dark figure, height h, standing at x on the ground line.
// pose picks the arms: 0 both up, 1 one up, 2 bent at the sides, 3 both out.
void Dancer(QPainter& p, double x, double ground, double h, int pose, bool longHair,
            const QColor& rim, Dice& dice) {
  const double lean = dice.Between(-0.05, 0.05) * h;
  const QPointF hips(x, ground - 0.48 * h);
  const QPointF neck(x + lean, ground - 0.83 * h);
  const QPointF head(x + lean * 1.2, ground - 0.91 * h);
  const double limb = 0.062 * h;

  QPainterPath body;
  body.addEllipse(head, 0.058 * h, 0.068 * h);
  if (longHair) {
    body.addRoundedRect(QRectF(head.x() - 0.062 * h, head.y() - 0.03 * h, 0.124 * h, 0.14 * h),
                        0.05 * h, 0.05 * h);
  }
  QPainterPath torso;
  torso.moveTo(neck + QPointF(-0.1 * h, 0.03 * h));
  torso.lineTo(neck + QPointF(0.1 * h, 0.03 * h));
  torso.lineTo(hips + QPointF(0.075 * h, -0.04 * h));
  torso.lineTo(hips + QPointF(0.085 * h, 0.02 * h));
  torso.lineTo(hips + QPointF(-0.085 * h, 0.02 * h));
  torso.lineTo(hips + QPointF(-0.075 * h, -0.04 * h));
  torso.closeSubpath();
  body.addPath(torso);
  body.addRect(QRectF(neck.x() - 0.025 * h, neck.y() - 0.03 * h, 0.05 * h, 0.06 * h));

  QPainterPath limbs;
  auto Limb = [&](QPointF a, QPointF b, QPointF c) {
    limbs.moveTo(a);
    limbs.quadTo(b, c);
  };
  // Legs, a step apart.
  const double step = dice.Between(0.04, 0.1) * h;
  Limb(hips + QPointF(-0.045 * h, 0), QPointF(x - step, ground - 0.24 * h),
       QPointF(x - step * 1.2, ground - 0.01 * h));
  Limb(hips + QPointF(0.045 * h, 0), QPointF(x + step * 0.6, ground - 0.25 * h),
       QPointF(x + step, ground - 0.01 * h));
  // Arms.
  for (int side : {-1, 1}) {
    const QPointF shoulder = neck + QPointF(side * 0.085 * h, 0.04 * h);
    const bool up = pose == 0 || (pose == 1 && side > 0);
    if (up) {
      Limb(shoulder, shoulder + QPointF(side * 0.12 * h, -0.12 * h),
           shoulder + QPointF(side * dice.Between(0.02, 0.1) * h, -0.3 * h));
    } else if (pose == 3) {
      Limb(shoulder, shoulder + QPointF(side * 0.15 * h, -0.02 * h),
           shoulder + QPointF(side * 0.28 * h, -0.08 * h));
    } else {
      Limb(shoulder, shoulder + QPointF(side * 0.08 * h, 0.15 * h),
           shoulder + QPointF(side * 0.02 * h, 0.08 * h));
    }
  }
  QPainterPathStroker stroker;
  stroker.setWidth(limb);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  body.addPath(stroker.createStroke(limbs));
  body.setFillRule(Qt::WindingFill);

  // Rim light on the side facing the lamps, then the figure itself.
  QColor edge = rim;
  edge.setAlpha(150);
  p.save();
  p.translate(dice.Between(-1.2, 1.2) * kOver, -0.8 * kOver);
  p.fillPath(body, edge);
  p.restore();
  p.fillPath(body, QColor(6, 3, 10));
}

void Crowd(QImage& image, Dice& dice) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // From the back of the floor to the front: further ones are smaller and a
  // little hazier.
  struct Row {
    double ground, height;
    int count;
    bool lively;  // arms up or out only
  };
  // The front pair stands close to the camera, cut off at the knees.
  const Row rows[] = {{kFloorTop + 8 * kOver, 62 * kOver, 6, false},
                      {kFloorTop + 34 * kOver, 84 * kOver, 4, false},
                      {H * 1.1, 175 * kOver, 2, true}};
  for (const Row& row : rows) {
    for (int i = 0; i < row.count; ++i) {
      const double x = W * (i + 0.5) / row.count + dice.Between(-0.25, 0.25) * W / row.count;
      Dancer(p, x, row.ground + dice.Between(-3, 3) * kOver, row.height * dice.Between(0.9, 1.1),
             row.lively ? (i % 2 ? 3 : 0) : int(dice.Between(0, 4)), dice.Next() < 0.5,
             kLights[int(dice.Between(0, 5))], dice);
    }
    // Haze between the rows.
    QLinearGradient haze(0, row.ground - row.height, 0, row.ground);
    haze.setColorAt(0, QColor(120, 60, 160, 0));
    haze.setColorAt(1, QColor(120, 60, 160, 28));
    p.fillRect(QRectF(0, row.ground - row.height, W, row.height), haze);
  }
}

// Out-of-focus lights in front of the lens.
void Bokeh(QImage& image, Dice& dice) {
  QImage layer = Layer();
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
      const QPointF c(dice.Between(0, W), dice.Between(H * 0.1, H * 0.6));
      const double r = dice.Between(5, 12) * kOver;
      QColor col = kLights[int(dice.Between(0, 5))];
      col.setAlpha(int(dice.Between(30, 70)));
      p.setBrush(col);
      p.drawEllipse(c, r, r);
    }
  }
  Blur(layer, 1 * kOver);
  AddLight(image, layer);
}

// Film grain and a vignette.
void Finish(QImage& image, Dice& dice) {
  const int w = image.width(), h = image.height();
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      const double v = 1.0 - 0.35 * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2), 1.2);
      const double grain = dice.Normal() * 6.0;
      auto f = [&](int c, double own) { return std::clamp(int(c * v + grain + own), 0, 255); };
      const QRgb c = row[x];
      row[x] = qRgb(f(qRed(c), dice.Normal() * 2.5), f(qGreen(c), dice.Normal() * 2.5),
                    f(qBlue(c), dice.Normal() * 2.5));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: kvarnus-dosug-photo-generator OUT.jpg\n";
    return 2;
  }
  Dice dice(19991231);
  QImage big(W, H, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::black);
  Room(big, dice);
  DanceFloor(big, dice);
  Spotlights(big, dice);
  MirrorBall(big, dice);
  Crowd(big, dice);
  Bokeh(big, dice);
  QImage photo = big.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
  Finish(photo, dice);
  QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
  writer.setQuality(85);
  writer.setOptimizedWrite(true);
  if (!writer.write(photo)) {
    QTextStream(stderr) << "cannot write " << argv[1] << ": " << writer.errorString() << "\n";
    return 1;
  }
  return 0;
}
