#pragma once
// The game's colours (0xRRGGBB) on a widget's palette.
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <cstdint>

#include "core/window_table.h"

inline QColor Rgb(uint32_t c) { return QColor::fromRgb(c); }

// The text and background colours; kNone keeps the palette's own.
inline void SetColors(QWidget* w, uint32_t text, uint32_t background) {
  QPalette pal = w->palette();
  if (text != kNone) {
    pal.setColor(QPalette::WindowText, Rgb(text));
    pal.setColor(QPalette::ButtonText, Rgb(text));
  }
  if (background != kNone) {
    pal.setColor(QPalette::Window, Rgb(background));
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}
