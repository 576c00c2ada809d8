#pragma once
// The few widgets the toolkit does not have as the screens need them.
#include <QSpinBox>
#include <QStaticText>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

// Horizontal bar with the percentage written across it.
class TGaugeWidget : public QWidget {
 public:
  TGaugeWidget(QColor bar, bool border, bool showText, QWidget* parent);
  void SetProgress(int percent);
  int Progress() const { return progress_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* event) override;

 private:
  void PrepareText();

  QColor bar_;
  bool border_;
  bool showText_;
  int progress_ = 0;
  // The percentage's bold font and its eleven characters, "0" to "9" and
  // "%", laid out once: the mood gauge shows a new value every second, and
  // laying out a new text cost several times more than drawing it.
  QFont textFont_;
  std::array<QStaticText, 11> characters_;
  bool textReady_ = false;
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

// A percentage entry: it looks and steps like a spin edit, but reads nothing
// itself. Typing is free (no key is refused); when the focus leaves, on Enter
// and before a step, the whole text goes to TextEntered, and the arrows, the
// Up and Down keys and the wheel go to Stepped (+1 or -1 a step). Whoever
// owns the entry then sets the value it shows.
class TPercentEdit : public QSpinBox {
 public:
  explicit TPercentEdit(QWidget* parent);

  std::function<void(const QString&)> TextEntered;
  std::function<void(int direction)> Stepped;

  void stepBy(int steps) override;
  // Text is being typed that has not been handed over yet.
  bool HasTypedText() const;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  int valueFromText(const QString& text) const override;
  void fixup(QString& input) const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void HandOver();
};
