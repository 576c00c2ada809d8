#include "ui/widgets.h"

#include <QPainter>

#include "ui/pictures.h"

TGaugeWidget::TGaugeWidget(QColor bar, bool border, bool showText, QWidget* parent)
    : QWidget(parent), bar_(bar), border_(border), showText_(showText) {
  // It covers every pixel it owns: the window need not paint the background
  // under it first each time the mood display moves.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGaugeWidget::SetProgress(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == progress_) return;
  progress_ = percent;
  update();
}

void TGaugeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, Qt::white);
  if (border_) {
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r = r.adjusted(1, 1, -1, -1);
  }
  QRect filled = r;
  filled.setWidth(r.width() * progress_ / 100);
  p.fillRect(filled, bar_);
  if (!showText_) return;
  const QString text = QString::number(progress_) + "%";
  QFont f = font();
  f.setBold(true);
  p.setFont(f);
  // The text reads white over the bar and black over the rest.
  p.setClipRect(filled);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, text);
  p.setClipRect(QRect(filled.right() + 1, r.top(), r.width(), r.height()));
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, text);
}

TPictureWidget::TPictureWidget(QString name, QWidget* parent)
    : QWidget(parent), name_(std::move(name)) {
  const int frames = pictures::FrameCount(name_);
  if (frames > 1) {
    animation_.setInterval(pictures::FrameMs(name_));
    connect(&animation_, &QTimer::timeout, this, [this, frames] {
      frame_ = (frame_ + 1) % frames;
      update();
    });
  }
}

void TPictureWidget::showEvent(QShowEvent*) {
  if (pictures::FrameCount(name_) > 1) animation_.start();
}

// A hidden picture (the splash once it has gone, the windows that are closed)
// gives back its pixels; it is drawn again when shown.
void TPictureWidget::hideEvent(QHideEvent*) {
  animation_.stop();
  cache_ = QPixmap();
  cacheFrame_ = -1;
}

void TPictureWidget::paintEvent(QPaintEvent*) {
  const qreal dpr = devicePixelRatioF();
  if (cacheFrame_ != frame_ || cacheSize_ != size() || cacheDpr_ != dpr) {
    cache_ = pictures::Draw(name_, size(), dpr, frame_);
    cacheFrame_ = frame_;
    cacheSize_ = size();
    cacheDpr_ = dpr;
  }
  QPainter(this).drawPixmap(0, 0, cache_);
}
