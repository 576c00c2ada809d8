// Paints the "photograph" of the About window: a mountain lake at dawn, with
// pines on the shore and a boat on the water. It is painted at twice the
// final size, scaled down, then given film grain and a vignette so it reads
// as a photo, and written as a JPEG:
//
//   kvarnus-photo-generator OUT.jpg
//
// The result is kept in assets/about_photo.jpg; run this again only to change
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
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 412;
constexpr int kHeight = 542;
constexpr int kOver = 2;  // painted at this multiple, then scaled down
constexpr int W = kWidth * kOver;
constexpr int H = kHeight * kOver;
constexpr qreal kHorizon = H * 0.585;  // the far shore line of the lake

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

// Box blur of an ARGB32 premultiplied image, three passes make it close to
// a Gaussian.
void Blur(QImage& image, int radius) {
  if (radius < 1) return;
  const int w = image.width(), h = image.height();
  std::vector<int> acc(4);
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

// A ridge line by midpoint displacement between x = 0 and x = W.
std::vector<double> Ridge(Dice& dice, int points, double base, double rough, double falloff) {
  std::vector<double> y(points + 1, base);
  y[0] = base + dice.Between(-rough, rough) * 0.5;
  y[points] = base + dice.Between(-rough, rough) * 0.5;
  for (int step = points; step > 1; step /= 2) {
    for (int i = step / 2; i < points; i += step) {
      y[i] = (y[i - step / 2] + y[i + step / 2]) / 2 + dice.Between(-rough, rough);
    }
    rough *= falloff;
  }
  return y;
}

QPainterPath RidgePath(const std::vector<double>& y, double bottom) {
  QPainterPath path;
  const int n = int(y.size()) - 1;
  path.moveTo(0, bottom);
  for (int i = 0; i <= n; ++i) path.lineTo(double(W) * i / n, y[i]);
  path.lineTo(W, bottom);
  path.closeSubpath();
  return path;
}

void Sky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kHorizon);
  sky.setColorAt(0.00, QColor(30, 48, 96));
  sky.setColorAt(0.35, QColor(78, 96, 150));
  sky.setColorAt(0.65, QColor(186, 136, 152));
  sky.setColorAt(0.88, QColor(244, 176, 132));
  sky.setColorAt(1.00, QColor(252, 214, 160));
  p.fillRect(QRectF(0, 0, W, kHorizon + 2), sky);
  const QPointF sun(W * 0.74, H * 0.315);
  QRadialGradient glow(sun, W * 0.55);
  glow.setColorAt(0.0, QColor(255, 244, 214, 230));
  glow.setColorAt(0.15, QColor(255, 220, 170, 150));
  glow.setColorAt(1.0, QColor(255, 200, 150, 0));
  p.fillRect(QRectF(0, 0, W, kHorizon + 2), glow);
  QRadialGradient disc(sun, W * 0.06);
  disc.setColorAt(0.0, QColor(255, 253, 240));
  disc.setColorAt(0.38, QColor(255, 246, 214));
  disc.setColorAt(0.48, QColor(255, 226, 172, 190));
  disc.setColorAt(1.0, QColor(255, 200, 140, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(sun, W * 0.06, W * 0.06);
}

void Clouds(QPainter& p, Dice& dice) {
  QImage layer(W, H, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter c(&layer);
  c.setRenderHint(QPainter::Antialiasing);
  c.setPen(Qt::NoPen);
  // Long wisps, lit pink from below.
  for (int band = 0; band < 7; ++band) {
    const double y = H * dice.Between(0.06, 0.42);
    const double x0 = W * dice.Between(-0.3, 0.7);
    const double len = W * dice.Between(0.35, 0.8);
    const double t = y / kHorizon;
    QColor lit = QColor::fromRgbF(0.98, 0.72 + 0.1 * t, 0.70 - 0.1 * t);
    for (int k = 0; k < 40; ++k) {
      const double x = x0 + len * dice.Next();
      const double yy = y + dice.Normal() * H * 0.006;
      const double rw = W * dice.Between(0.03, 0.09);
      const double rh = rw * dice.Between(0.12, 0.25);
      QColor col = lit;
      col.setAlphaF(dice.Between(0.10, 0.28));
      c.setBrush(col);
      c.drawEllipse(QPointF(x, yy), rw, rh);
      // Darker top, the side away from the sun.
      QColor dark(70, 70, 120);
      dark.setAlphaF(0.10);
      c.setBrush(dark);
      c.drawEllipse(QPointF(x, yy - rh * 0.7), rw * 0.8, rh * 0.6);
    }
  }
  c.end();
  Blur(layer, 5 * kOver);
  p.drawImage(0, 0, layer);
}

void Mountains(QPainter& p, Dice& dice) {
  // Far range: pale, catching the dawn light, with snow on the peaks.
  {
    const auto ridge = Ridge(dice, 64, H * 0.40, H * 0.10, 0.55);
    const QPainterPath path = RidgePath(ridge, kHorizon + 4);
    QLinearGradient fill(0, H * 0.28, 0, kHorizon);
    fill.setColorAt(0.0, QColor(236, 214, 222));
    fill.setColorAt(0.3, QColor(176, 160, 190));
    fill.setColorAt(1.0, QColor(150, 146, 180));
    p.fillPath(path, fill);
    // Shadowed faces: the slopes turned away from the sun are painted into
    // a layer of their own and softened, so they read as gullies and ridges.
    QImage shade(W, H, QImage::Format_ARGB32_Premultiplied);
    shade.fill(Qt::transparent);
    {
      QPainter s(&shade);
      s.setRenderHint(QPainter::Antialiasing);
      const int n = int(ridge.size()) - 1;
      for (int i = 0; i < n; ++i) {
        if (ridge[i + 1] < ridge[i]) continue;  // rising towards the right: lit
        const double x0 = double(W) * i / n, x1 = double(W) * (i + 1) / n;
        const double reach = H * 0.09;
        QPainterPath face;
        face.moveTo(x0, ridge[i]);
        face.lineTo(x1, ridge[i + 1]);
        face.lineTo(x1 - reach * 0.9, ridge[i + 1] + reach);
        face.lineTo(x0 - reach * 0.9, ridge[i] + reach);
        face.closeSubpath();
        QLinearGradient fade(x0, ridge[i], x0 - reach * 0.9, ridge[i] + reach);
        fade.setColorAt(0, QColor(84, 70, 126, 80));
        fade.setColorAt(1, QColor(84, 70, 126, 0));
        s.fillPath(face, fade);
      }
    }
    Blur(shade, 4 * kOver);
    p.save();
    p.setClipPath(path);
    p.drawImage(0, 0, shade);
    p.restore();
  }
  // Haze between the ranges.
  QLinearGradient haze(0, H * 0.42, 0, kHorizon);
  haze.setColorAt(0, QColor(250, 210, 180, 0));
  haze.setColorAt(1, QColor(250, 210, 180, 150));
  p.fillRect(QRectF(0, H * 0.42, W, kHorizon - H * 0.42), haze);
  // Middle range, bluer and darker.
  {
    const auto ridge = Ridge(dice, 64, H * 0.50, H * 0.05, 0.6);
    QLinearGradient fill(0, H * 0.44, 0, kHorizon);
    fill.setColorAt(0, QColor(104, 100, 146));
    fill.setColorAt(1, QColor(130, 120, 156));
    p.fillPath(RidgePath(ridge, kHorizon + 4), fill);
  }
  // Near hills with a forest edge.
  {
    auto ridge = Ridge(dice, 128, H * 0.555, H * 0.02, 0.65);
    QPainterPath forest;
    const int n = int(ridge.size()) - 1;
    forest.moveTo(0, kHorizon + 4);
    for (int i = 0; i <= n; ++i) {
      const double x = double(W) * i / n;
      const double tip = ridge[i] - dice.Between(2, 12) * kOver;
      forest.lineTo(x - W / double(n) * 0.5, ridge[i]);
      forest.lineTo(x, tip);
    }
    forest.lineTo(W, kHorizon + 4);
    forest.closeSubpath();
    QLinearGradient fill(0, H * 0.52, 0, kHorizon);
    fill.setColorAt(0, QColor(50, 62, 84));
    fill.setColorAt(1, QColor(36, 48, 62));
    p.fillPath(forest, fill);
  }
}

// Reflects the upper picture into the lake, rippled, darker and greener.
void Lake(QImage& image, Dice& dice) {
  const int top = int(kHorizon);
  QImage upper = image.copy(0, 0, W, top);
  for (int y = top; y < H; ++y) {
    const double depth = double(y - top) / (H - top);
    const int src = std::clamp(2 * top - y - 1, 0, top - 1);
    const double shift = std::sin(y * 0.35 / kOver + depth * 6) * (1 + depth * 6) * kOver;
    const QRgb* from = reinterpret_cast<const QRgb*>(upper.constScanLine(src));
    QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    const double dark = 0.78 - depth * 0.35;
    for (int x = 0; x < W; ++x) {
      const int sx = std::clamp(int(x + shift), 0, W - 1);
      const QRgb c = from[sx];
      to[x] = qRgb(int(qRed(c) * dark * 0.92), int(qGreen(c) * dark),
                   int(qBlue(c) * dark * 1.02 > 255 ? 255 : qBlue(c) * dark * 1.02));
    }
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Glittering ripples under the sun and across the water.
  p.setPen(Qt::NoPen);
  const double sunX = W * 0.74;
  for (int i = 0; i < 700; ++i) {
    const double depth = std::pow(dice.Next(), 1.6);
    const double y = top + 3 * kOver + depth * (H - top);
    const double spread = W * (0.04 + depth * 0.2);
    const double x = sunX + dice.Normal() * spread;
    const double len = (3 + depth * 22) * kOver * dice.Between(0.5, 1.2);
    const double near = std::exp(-std::pow((x - sunX) / spread, 2));
    QColor col(255, 236, 200);
    col.setAlphaF(std::min(1.0, 0.15 + 0.6 * near) * (1 - depth * 0.6));
    p.setBrush(col);
    p.drawRoundedRect(QRectF(x - len / 2, y, len, kOver * (0.6 + depth * 1.6)), kOver, kOver);
  }
  for (int i = 0; i < 260; ++i) {
    const double depth = dice.Next();
    const double y = top + depth * (H - top);
    const double x = dice.Between(0, W);
    const double len = (6 + depth * 40) * kOver;
    p.setBrush(QColor(20, 30, 50, int(40 + depth * 50)));
    p.drawRect(QRectF(x, y, len, kOver * (0.5 + depth)));
  }
  // A soft light line where the water meets the far shore.
  p.fillRect(QRectF(0, top, W, 1.5 * kOver), QColor(255, 226, 190, 90));
}

void Pine(QPainter& p, Dice& dice, double x, double ground, double height, const QColor& color) {
  QPainterPath tree;
  const double width = height * 0.34;
  const int tiers = 9;
  tree.moveTo(x, ground - height);
  for (int i = 1; i <= tiers; ++i) {
    const double t = double(i) / tiers;
    const double y = ground - height + height * 0.88 * t;
    const double w = width * t * dice.Between(0.8, 1.1);
    tree.lineTo(x + w / 2, y);
    tree.lineTo(x + w * 0.18, y - height * 0.03);
  }
  for (int i = tiers; i >= 1; --i) {
    const double t = double(i) / tiers;
    const double y = ground - height + height * 0.88 * t;
    const double w = width * t * dice.Between(0.8, 1.1);
    tree.lineTo(x - w * 0.18, y - height * 0.03);
    tree.lineTo(x - w / 2, y);
  }
  tree.closeSubpath();
  p.fillPath(tree, color);
  p.fillRect(QRectF(x - width * 0.04, ground - height * 0.14, width * 0.08, height * 0.14),
             color.darker(130));
}

void Shore(QPainter& p, Dice& dice) {
  // Left bank rising into the picture with a stand of pines.
  QPainterPath bank;
  bank.moveTo(0, H * 0.66);
  bank.cubicTo(W * 0.14, H * 0.68, W * 0.26, H * 0.78, W * 0.30, H * 0.90);
  bank.cubicTo(W * 0.34, H * 0.96, W * 0.20, H, W * 0.10, H);
  bank.lineTo(0, H);
  bank.closeSubpath();
  QLinearGradient earth(0, H * 0.66, 0, H);
  earth.setColorAt(0, QColor(44, 50, 46));
  earth.setColorAt(1, QColor(22, 24, 22));
  p.fillPath(bank, earth);
  const QColor pine(20, 34, 32);
  Pine(p, dice, W * 0.05, H * 0.70, H * 0.46, pine);
  Pine(p, dice, W * 0.15, H * 0.72, H * 0.36, pine.lighter(110));
  Pine(p, dice, W * 0.00, H * 0.74, H * 0.30, pine);
  Pine(p, dice, W * 0.22, H * 0.78, H * 0.22, pine.lighter(115));
  // Rocks at the water's edge: lumpy outlines, lit from the sun's side.
  for (int i = 0; i < 6; ++i) {
    const double x = W * dice.Between(0.1, 0.3);
    const double y = H * dice.Between(0.87, 0.97);
    const double r = W * dice.Between(0.02, 0.045);
    QPainterPath rock;
    const int corners = 7;
    QPointF pts[corners];
    for (int k = 0; k < corners; ++k) {
      const double a = M_PI * 2 * k / corners;
      const double rr = r * dice.Between(0.8, 1.15);
      pts[k] = QPointF(x + std::cos(a) * rr * 1.4, y + std::sin(a) * rr * 0.75);
    }
    rock.moveTo((pts[0] + pts[1]) / 2);
    for (int k = 1; k <= corners; ++k) {
      rock.quadTo(pts[k % corners], (pts[k % corners] + pts[(k + 1) % corners]) / 2);
    }
    QLinearGradient g(x + r, y - r, x - r, y + r);
    g.setColorAt(0, QColor(74, 68, 70));
    g.setColorAt(1, QColor(18, 18, 22));
    p.fillPath(rock, g);
  }
  // Reeds on the right.
  p.setPen(QPen(QColor(30, 36, 26), 1.4 * kOver, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 34; ++i) {
    const double x = W * dice.Between(0.82, 1.02);
    const double y = H * dice.Between(0.93, 1.0);
    const double h = H * dice.Between(0.05, 0.14);
    const double lean = dice.Between(-0.2, 0.35) * h;
    QPainterPath reed;
    reed.moveTo(x, y);
    reed.quadTo(x + lean * 0.2, y - h * 0.6, x + lean, y - h);
    p.drawPath(reed);
  }
  // A rowing boat with someone fishing.
  const QPointF boat(W * 0.55, H * 0.75);
  QPainterPath hull;
  hull.moveTo(boat.x() - 26 * kOver, boat.y() - 3 * kOver);
  hull.lineTo(boat.x() + 28 * kOver, boat.y() - 4 * kOver);
  hull.quadTo(boat.x() + 20 * kOver, boat.y() + 4 * kOver, boat.x() + 8 * kOver,
              boat.y() + 4 * kOver);
  hull.lineTo(boat.x() - 18 * kOver, boat.y() + 4 * kOver);
  hull.closeSubpath();
  p.setPen(Qt::NoPen);
  p.fillPath(hull, QColor(26, 24, 28));
  p.setBrush(QColor(26, 24, 28));
  p.drawEllipse(QPointF(boat.x() - 2 * kOver, boat.y() - 13 * kOver), 2.6 * kOver, 2.6 * kOver);
  p.drawRoundedRect(QRectF(boat.x() - 5 * kOver, boat.y() - 11 * kOver, 7 * kOver, 9 * kOver),
                    2 * kOver, 2 * kOver);
  p.setPen(QPen(QColor(26, 24, 28), 0.8 * kOver));
  p.drawLine(QPointF(boat.x() + 1 * kOver, boat.y() - 8 * kOver),
             QPointF(boat.x() + 26 * kOver, boat.y() - 24 * kOver));
  p.setPen(QPen(QColor(40, 36, 40, 120), 0.5 * kOver));
  p.drawLine(QPointF(boat.x() + 26 * kOver, boat.y() - 24 * kOver),
             QPointF(boat.x() + 30 * kOver, boat.y()));
  // Its wake.
  p.setPen(QPen(QColor(255, 230, 200, 70), 1 * kOver));
  for (int i = 1; i <= 3; ++i) {
    p.drawLine(QPointF(boat.x() - (28 + i * 10) * kOver, boat.y() + (2 + i) * kOver),
               QPointF(boat.x() - (12 + i * 4) * kOver, boat.y() + 3.5 * kOver));
  }
}

// Film grain and a gentle vignette.
void Finish(QImage& image, Dice& dice) {
  const int w = image.width(), h = image.height();
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      const double v = 1.0 - 0.28 * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2), 1.3);
      const double grain = dice.Normal() * 5.0;
      auto f = [&](int c, double own) { return std::clamp(int(c * v + grain + own), 0, 255); };
      const QRgb c = row[x];
      row[x] = qRgb(f(qRed(c), dice.Normal() * 2), f(qGreen(c), dice.Normal() * 2),
                    f(qBlue(c), dice.Normal() * 2));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: kvarnus-photo-generator OUT.jpg\n";
    return 2;
  }
  Dice dice(20040611);
  QImage big(W, H, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::black);
  {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    Sky(p);
    Clouds(p, dice);
    Mountains(p, dice);
  }
  Lake(big, dice);
  {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    Shore(p, dice);
  }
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
