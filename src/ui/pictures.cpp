#include "ui/pictures.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>
#include <QtMath>

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "ui/pictures_paint.h"

namespace pictures {
namespace {

// The photographs live in the resources; the build places them there.
constexpr char kAboutPhotoPath[] = ":/assets/about_photo.jpg";
constexpr char kDosugPhotoPath[] = ":/assets/dosug_photo.jpg";

struct Painted {
  QSizeF box;                                 // design box in units
  std::function<void(QPainter&, int)> paint;  // paints one frame
};

// Every picture that is painted in code, with its design box.
const QHash<QString, Painted>& PaintedPictures() {
  using namespace paint;
  static const QHash<QString, Painted> table = {
      {"logo", {{kLogoBox, kLogoBox}, [](QPainter& p, int) { Logo(p); }}},
      {"face.laughing", {{kFaceBox, kFaceBox}, [](QPainter& p, int f) { Face(p, 0, f); }}},
      {"face.tearful", {{kFaceBox, kFaceBox}, [](QPainter& p, int f) { Face(p, 1, f); }}},
      {"face.bewildered", {{kFaceBox, kFaceBox}, [](QPainter& p, int f) { Face(p, 2, f); }}},
      {"face.shocked", {{kFaceBox, kFaceBox}, [](QPainter& p, int f) { Face(p, 3, f); }}},
      {"glyph.hardware", {{kGlyphBox, kGlyphBox}, [](QPainter& p, int) { HardwareGlyph(p); }}},
      {"glyph.software", {{kGlyphBox, kGlyphBox}, [](QPainter& p, int) { SoftwareGlyph(p); }}},
      {"glyph.disco", {{kGlyphBox, kGlyphBox}, [](QPainter& p, int) { DiscoGlyph(p); }}},
      {"glyph.bank", {{kGlyphBox, kGlyphBox}, [](QPainter& p, int) { BankGlyph(p); }}},
      {"splash.background",
       {{kSplashWidth, kSplashHeight}, [](QPainter& p, int) { SplashBackground(p); }}},
      {"splash.inset", {{kInsetWidth, kInsetHeight}, [](QPainter& p, int) { SplashInset(p); }}},
      {"icon.computer", {{kIconBox, kIconBox}, [](QPainter& p, int) { ComputerIcon(p); }}},
      {"icon.doom", {{kIconBox, kIconBox}, [](QPainter& p, int) { DoomIcon(p); }}},
      {"icon.antivirus", {{kIconBox, kIconBox}, [](QPainter& p, int) { AntivirusIcon(p); }}},
      {"icon.recycle", {{kIconBox, kIconBox}, [](QPainter& p, int) { RecycleIcon(p); }}},
      {"icon.internet", {{kIconBox, kIconBox}, [](QPainter& p, int) { InternetIcon(p); }}},
      {"icon.harddisk", {{kIconBox, kIconBox}, [](QPainter& p, int) { HardDiskIcon(p); }}},
      {"icon.cdrom", {{kIconBox, kIconBox}, [](QPainter& p, int) { CdRomIcon(p); }}},
      {"icon.floppy", {{kIconBox, kIconBox}, [](QPainter& p, int) { FloppyIcon(p); }}},
      {"icon.soundcard",
       {{kSmallIconBox, kSmallIconBox}, [](QPainter& p, int) { SoundCardIcon(p); }}},
      {"icon.speakers",
       {{kSmallIconBox, kSmallIconBox}, [](QPainter& p, int) { SpeakersIcon(p); }}},
      {"icon.modem", {{kSmallIconBox, kSmallIconBox}, [](QPainter& p, int) { ModemIcon(p); }}},
      {"browser.logo", {{kSmallIconBox, kSmallIconBox}, [](QPainter& p, int) { BrowserLogo(p); }}},
      {"portal.member", {{kPortalWidth, kPortalHeight}, [](QPainter& p, int) { PortalMember(p); }}},
      {"dosug.banner", {{kBannerWidth, kBannerHeight}, [](QPainter& p, int) { DosugBanner(p); }}},
      {"scan.search", {{kScanBox, kScanBox}, [](QPainter& p, int f) { ScanSearch(p, f); }}},
  };
  return table;
}

QImage Blank(QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Paints a picture so that its design box fits the target, keeping its
// proportions and centred; a box that does not match the target leaves
// transparent margins.
QImage Render(const Painted& picture, QSize pixels, int frame) {
  QImage image = Blank(pixels);
  const qreal scale =
      qMin(pixels.width() / picture.box.width(), pixels.height() / picture.box.height());
  const qreal dx = (pixels.width() - picture.box.width() * scale) / 2;
  const qreal dy = (pixels.height() - picture.box.height() * scale) / 2;
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  p.translate(dx, dy);
  p.scale(scale, scale);
  picture.paint(p, frame);
  p.end();
  return image;
}

// A photograph decoded once. A null image if it cannot be read.
QImage ReadPhoto(const char* path) {
  QImageReader reader(QString::fromLatin1(path));
  QImage decoded = reader.read();
  if (!decoded.isNull()) {
    decoded = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return decoded;
}

// The photographs by picture name; null for names that are not photographs.
const QImage* Photo(const QString& name) {
  if (name == QLatin1String("about.photo")) {
    static const QImage photo = ReadPhoto(kAboutPhotoPath);
    return &photo;
  }
  if (name == QLatin1String("dosug.photo")) {
    static const QImage photo = ReadPhoto(kDosugPhotoPath);
    return &photo;
  }
  return nullptr;
}

QImage RenderPhoto(const QImage& photo, QSize pixels) {
  if (photo.isNull()) {
    QImage grey(pixels, QImage::Format_ARGB32_Premultiplied);
    grey.fill(QColor(128, 128, 128));
    return grey;
  }
  const QImage scaled = photo.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (scaled.size() == pixels) return scaled;
  QImage image = Blank(pixels);
  QPainter p(&image);
  p.drawImage((pixels.width() - scaled.width()) / 2, (pixels.height() - scaled.height()) / 2,
              scaled);
  return image;
}

// Drawing a picture is cheap but not free, and the animated face asks for
// the same few frames over and over; keep what was drawn of the animated
// pictures and of the small ones that several controls show. A large still
// picture is drawn once for the control that shows it, which keeps its own
// copy while shown: a second copy here would only take memory.
struct CacheKey {
  QString name;
  QSize pixels;
  int frame;
  bool operator==(const CacheKey&) const = default;
};
size_t qHash(const CacheKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.name, key.pixels.width(), key.pixels.height(), key.frame);
}

constexpr int kCacheLimit = 96;
constexpr qint64 kCachedPixelsAtMost = 96 * 96;

bool WorthKeeping(QSize pixels, int frames) {
  return frames > 1 || qint64(pixels.width()) * pixels.height() <= kCachedPixelsAtMost;
}

QSize Pixels(QSize size, qreal dpr) {
  return {qMax(1, qRound(size.width() * dpr)), qMax(1, qRound(size.height() * dpr))};
}

// Pictures being drawn on the toolkit's threads (DrawAhead), until shown.
struct DrawnAhead {
  CacheKey key;
  std::future<QImage> image;
};
std::mutex aheadLock;
std::vector<DrawnAhead> ahead;

// The picture drawn ahead for this key, waiting for it if need be. Whatever
// was drawn ahead of the same name at another size or density is dropped.
std::optional<QImage> TakeDrawnAhead(const CacheKey& key) {
  const std::lock_guard<std::mutex> lock(aheadLock);
  std::optional<QImage> image;
  for (auto it = ahead.begin(); it != ahead.end();) {
    if (it->key.name != key.name) {
      ++it;
      continue;
    }
    if (it->key == key) image = it->image.get();
    it = ahead.erase(it);  // one drawn at another size is dropped when done
  }
  return image;
}

}  // namespace

void DrawAhead(const QString& name, QSize size, qreal devicePixelRatio) {
  if (size.isEmpty() || FrameCount(name) != 1) return;
  const auto& table = PaintedPictures();
  const auto found = table.constFind(name);
  if (found == table.constEnd()) return;  // a photograph: read when shown
  const QSize pixels = Pixels(size, devicePixelRatio > 0 ? devicePixelRatio : 1.0);
  // On the toolkit's own threads: it splits a large fill among them, except
  // on one of them, so a picture drawn there takes one thread and not all.
  auto drawn = std::make_shared<std::promise<QImage>>();
  DrawnAhead entry{{name, pixels, 0}, drawn->get_future()};
  QThreadPool::globalInstance()->start([drawn, picture = *found, pixels] {
    try {
      drawn->set_value(Render(picture, pixels, 0));
    } catch (...) {
      drawn->set_exception(std::current_exception());
    }
  });
  const std::lock_guard<std::mutex> lock(aheadLock);
  ahead.push_back(std::move(entry));
}

QPixmap Draw(const QString& name, QSize size, qreal devicePixelRatio, int frame) {
  if (size.isEmpty()) return QPixmap();
  const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  const QSize pixels = Pixels(size, dpr);
  const int frames = FrameCount(name);
  frame = ((frame % frames) + frames) % frames;

  static QHash<CacheKey, QImage> cache;
  const CacheKey key{name, pixels, frame};
  auto hit = cache.constFind(key);
  QImage image;
  if (hit != cache.constEnd()) {
    image = *hit;
  } else {
    const auto& table = PaintedPictures();
    const auto found = table.constFind(name);
    if (std::optional<QImage> drawn = TakeDrawnAhead(key)) {
      image = std::move(*drawn);
    } else if (found != table.constEnd()) {
      image = Render(*found, pixels, frame);
    } else if (const QImage* photo = Photo(name)) {
      image = RenderPhoto(*photo, pixels);
    } else {
      image = Blank(pixels);
    }
    // The density goes on before the image is shared with the cache: set
    // later, on the image or on its pixmap, it would copy the pixels.
    image.setDevicePixelRatio(dpr);
    if (WorthKeeping(pixels, frames)) {
      if (cache.size() >= kCacheLimit) cache.clear();
      cache.insert(key, image);
    }
  }
  image.setDevicePixelRatio(dpr);  // a no-op unless the cache had it at another
  return QPixmap::fromImage(image);
}

int FrameCount(const QString& name) {
  if (name == QLatin1String("face.bewildered")) return paint::kBewilderedFrames;
  if (name == QLatin1String("scan.search")) return paint::kScanFrames;
  return 1;
}

int FrameMs(const QString& name) {
  if (name == QLatin1String("face.bewildered")) return 200;
  if (name == QLatin1String("scan.search")) return 100;
  return 0;
}

}  // namespace pictures
