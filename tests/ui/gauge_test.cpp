// The gauge lays its percentage out one character at a time; the text must
// come out as the whole text laid out at once would, centred, white over the
// bar and black over the rest.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStaticText>

#include "ui/fonts.h"
#include "ui/widgets.h"

namespace {

// The gauge as it was drawn with the whole text laid out in one piece.
QImage Reference(const QSize& size, const QFont& widgetFont, const QColor& bar, int progress) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  QRect r(QPoint(0, 0), size);
  p.fillRect(r, Qt::white);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
  r = r.adjusted(1, 1, -1, -1);
  QRect filled = r;
  filled.setWidth(r.width() * progress / 100);
  p.fillRect(filled, bar);
  QFont f = widgetFont;
  f.setBold(true);
  p.setFont(f);
  QStaticText text(QString::number(progress) + "%");
  text.setTextFormat(Qt::PlainText);
  text.prepare(QTransform(), f);
  const QPointF at(r.left() + (r.width() - text.size().width()) / 2,
                   r.top() + (r.height() - text.size().height()) / 2);
  p.setClipRect(filled);
  p.setPen(Qt::white);
  p.drawStaticText(at, text);
  p.setClipRect(QRect(filled.right() + 1, r.top(), r.width(), r.height()));
  p.setPen(Qt::black);
  p.drawStaticText(at, text);
  return image;
}

}  // namespace

TEST(Gauge, ThePercentageReadsAsTheWholeTextLaidOutAtOnce) {
  const QColor bar(0, 0, 128);
  QFont font(FamilyToAsk("MS Sans Serif"));
  font.setPointSize(8);
  TGaugeWidget gauge(bar, true, true, nullptr);
  gauge.setFont(font);
  gauge.resize(150, 21);
  for (int progress : {0, 1, 7, 13, 50, 57, 88, 99, 100}) {
    gauge.SetProgress(progress);
    QImage shown(gauge.size(), QImage::Format_ARGB32_Premultiplied);
    gauge.render(&shown);
    EXPECT_EQ(shown, Reference(gauge.size(), font, bar, progress)) << progress << "%";
  }
  // A new font is laid out anew.
  font.setPointSize(12);
  gauge.setFont(font);
  gauge.SetProgress(42);
  QImage shown(gauge.size(), QImage::Format_ARGB32_Premultiplied);
  gauge.render(&shown);
  EXPECT_EQ(shown, Reference(gauge.size(), font, bar, 42));
}
