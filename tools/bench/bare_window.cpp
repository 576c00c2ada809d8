// The least a program showing the game's main window must do, for comparison
// with the game: a frameless window of the main window's size with sixty
// labels, one 100 ms timer, and a gauge in the mood gauge's place, size,
// colours and font that takes a new value once a second, as the mood does.
// The gauge is drawn with the toolkit's plain calls, each time in full.
// `--no-gauge` leaves the gauge out: the floor the bench used before.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "ui/first_paint.h"

namespace {

class TBareGauge : public QWidget {
 public:
  explicit TBareGauge(QWidget* parent) : QWidget(parent) {
    // It paints every pixel it owns, as any gauge does.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void SetValue(int percent) {
    value_ = percent;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const QRect bar(inside.topLeft(), QSize(inside.width() * value_ / 100, inside.height()));
    p.fillRect(bar, QColor(0x00, 0x80, 0x80));
    // The percentage reads white over the bar and black over the rest.
    const QString text = QString("%1%").arg(value_);
    p.setClipRect(bar);
    p.setPen(Qt::white);
    p.drawText(inside, Qt::AlignCenter, text);
    p.setClipRect(QRect(bar.right() + 1, inside.top(), inside.width(), inside.height()));
    p.setPen(Qt::black);
    p.drawText(inside, Qt::AlignCenter, text);
  }

 private:
  int value_ = 100;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  first_paint::InstallIfAsked();
  const bool gauge = !(argc > 1 && std::strcmp(argv[1], "--no-gauge") == 0);

  QWidget window;
  window.setWindowTitle("Bare window");
  window.setWindowFlag(Qt::FramelessWindowHint);
  window.setFixedSize(634, 447);
  constexpr int kColumns = 5;
  constexpr int kRows = 12;
  QLabel* labels[kColumns * kRows];
  for (int i = 0; i < kColumns * kRows; ++i) {
    labels[i] = new QLabel(QString("Label %1").arg(i + 1), &window);
    // Above the gauge: nothing lies under it.
    labels[i]->setGeometry(10 + (i % kColumns) * 124, 10 + (i / kColumns) * 32, 118, 16);
  }

  // The one timer: like the game's refresh tick it writes what is already
  // shown, which the toolkit turns into no work at all; every tenth tick the
  // gauge falls a point, from 100 back to 100 after 0.
  auto* mood = gauge ? new TBareGauge(&window) : nullptr;
  if (mood) {
    mood->setGeometry(10, 400, 411, 21);
    QFont font("Liberation Sans");  // the free font the game's screens use for theirs
    font.setPixelSize(11);
    font.setBold(true);
    mood->setFont(font);
  }
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    labels[0]->setText("Label 1");
    if (mood && ++ticks % 10 == 0) mood->SetValue(100 - (ticks / 10) % 101);
  });
  tick.start(100);

  window.show();
  return QApplication::exec();
}
