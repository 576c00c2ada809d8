#pragma once
// The game's style: whichever the toolkit picked for this desktop, with one
// change. Buttons of the toolkit's boxes carry no stock pictures, as no
// button of the game does; asked for, the pictures would be looked up (and
// every image format plugin loaded to read them) only to be taken off again.
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

class TGameStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

  // Over a fresh copy of the application's style; a style that cannot be
  // made again by its name is left as it is.
  static void Install() {
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name()))
      QApplication::setStyle(new TGameStyle(base));
  }
};
