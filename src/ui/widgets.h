#pragma once
// The few widgets the toolkit does not have as the screens need them.
#include <QHash>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

// Horizontal bar with the percentage written across it.
class TGaugeWidget : public QWidget {
 public:
  TGaugeWidget(QColor bar, bool border, bool showText, QWidget* parent);
  void SetProgress(int percent);
  int Progress() const { return progress_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor bar_;
  bool border_;
  bool showText_;
  int progress_ = 0;
  // The percentage texts laid out once each: the mood gauge moves every
  // second, and laying out "57%" costs more than drawing it.
  QHash<int, QStaticText> texts_;
};

// One of our drawings, painted at the widget's size and pixel density.
// Animated drawings step only while the widget is on screen.
class TPictureWidget : public QWidget {
 public:
  TPictureWidget(QString name, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  QString name_;
  int frame_ = 0;
  QTimer animation_;
  QPixmap cache_;  // redrawn only when the frame, size or density changes
  int cacheFrame_ = -1;
  QSize cacheSize_;
  qreal cacheDpr_ = 0;
};
