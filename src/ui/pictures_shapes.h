#pragma once
// Small shapes shared by the picture painters: pens, two-stop gradients,
// shadows, lamps and sparkles. Internal to the pictures_*.cpp files.
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>

namespace pictures::paint {

// A solid pen with round caps and joins.
inline QPen Stroke(const QColor& color, qreal width) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A two-stop gradient running down from top to bottom.
inline QLinearGradient Vertical(qreal top, qreal bottom, const QColor& from, const QColor& to) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  return g;
}

// A two-stop gradient running across from left to right.
inline QLinearGradient Horizontal(qreal left, qreal right, const QColor& from, const QColor& to) {
  QLinearGradient g(left, 0, right, 0);
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  return g;
}

// A soft shadow under an object standing on the desktop.
inline void GroundShadow(QPainter& p, QPointF centre, qreal rx, qreal ry) {
  QRadialGradient g(centre, rx);
  g.setColorAt(0, QColor(0, 0, 0, 70));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.translate(centre);
  p.scale(1, ry / rx);
  p.drawEllipse(QPointF(0, 0), rx, rx);
  p.restore();
}

// A round lamp with a small shine.
inline void Led(QPainter& p, QPointF c, qreal r, const QColor& color) {
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
  g.setColorAt(0, color.lighter(170));
  g.setColorAt(0.6, color);
  g.setColorAt(1, color.darker(160));
  p.setPen(QPen(color.darker(220), 0.5));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// Four-pointed sparkles centred at c, r from the centre to each point. The
// two differ only in how far the sides bow in: the wide one's waist is 0.28 r
// (the button glyphs), the narrow one's 0.25 r (the pages' pictures).
inline void WideSparkle(QPainter& p, QPointF c, qreal r, const QColor& color) {
  QPainterPath s;
  const qreal w = r * 0.28;
  s.moveTo(c.x(), c.y() - r);
  s.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
  s.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
  s.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
  s.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
  p.fillPath(s, color);
}

inline void NarrowSparkle(QPainter& p, QPointF c, qreal r, const QColor& color) {
  QPainterPath s;
  const qreal w = r * 0.25;
  s.moveTo(c.x(), c.y() - r);
  s.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
  s.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
  s.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
  s.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
  p.fillPath(s, color);
}

}  // namespace pictures::paint
