#include "ui/widgets.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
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
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent changed(this, percent);
    QAccessible::updateAccessibility(&changed);
  }
}

void TGaugeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, Qt::white);
  if (border_) {
    // Four one-pixel fills: the same pixels as drawRect with a pen, at a
    // small part of the cost of stroking an outline.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
    r = r.adjusted(1, 1, -1, -1);
  }
  QRect filled = r;
  filled.setWidth(r.width() * progress_ / 100);
  p.fillRect(filled, bar_);
  if (!showText_) return;
  if (!textReady_) PrepareText();
  // "57%": the characters' places, left to right, and the text's size.
  std::array<int, 4> shown{};
  int count = 0;
  qreal width = 0;
  qreal height = 0;
  for (const QChar c : QString::number(progress_) + '%') {
    const int i = c == '%' ? 10 : c.digitValue();
    shown[count++] = i;
    width += characters_[i].size().width();
    height = std::max(height, characters_[i].size().height());
  }
  // Centred as drawText centres.
  const QPointF at(r.left() + (r.width() - width) / 2, r.top() + (r.height() - height) / 2);
  p.setFont(textFont_);
  const auto drawText = [&] {
    QPointF place = at;
    for (int i = 0; i < count; ++i) {
      p.drawStaticText(place, characters_[shown[i]]);
      place.rx() += characters_[shown[i]].size().width();
    }
  };
  // The text reads white over the bar and black over the rest.
  p.setClipRect(filled);
  p.setPen(Qt::white);
  drawText();
  p.setClipRect(QRect(filled.right() + 1, r.top(), r.width(), r.height()));
  p.setPen(Qt::black);
  drawText();
}

void TGaugeWidget::PrepareText() {
  textFont_ = font();
  textFont_.setBold(true);
  const QString characters = QStringLiteral("0123456789%");
  for (int i = 0; i < 11; ++i) {
    characters_[i] = QStaticText(characters.at(i));
    characters_[i].setTextFormat(Qt::PlainText);
    characters_[i].prepare(QTransform(), textFont_);
  }
  textReady_ = true;
}

void TGaugeWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) textReady_ = false;
  QWidget::changeEvent(event);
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

TPercentEdit::TPercentEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(0, 100);
  // Only a text that is exactly the value's own ever counts as read, so the
  // toolkit never sets the value from what is typed.
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(false);
}

bool TPercentEdit::HasTypedText() const { return lineEdit()->text() != textFromValue(value()); }

QValidator::State TPercentEdit::validate(QString& input, int&) const {
  return input == textFromValue(value()) ? QValidator::Acceptable : QValidator::Intermediate;
}

int TPercentEdit::valueFromText(const QString&) const { return value(); }

void TPercentEdit::fixup(QString&) const {}

void TPercentEdit::HandOver() {
  if (!HasTypedText()) return;
  const QString text = lineEdit()->text();
  if (TextEntered) TextEntered(text);
  // Whatever the owner made of it, the entry shows its value again.
  if (HasTypedText()) setValue(value());
}

void TPercentEdit::stepBy(int steps) {
  HandOver();
  for (int i = 0; i < std::abs(steps); ++i)
    if (Stepped) Stepped(steps > 0 ? 1 : -1);
}

void TPercentEdit::focusOutEvent(QFocusEvent* event) {
  HandOver();
  QSpinBox::focusOutEvent(event);
}

void TPercentEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) HandOver();
  QSpinBox::keyPressEvent(event);
}
