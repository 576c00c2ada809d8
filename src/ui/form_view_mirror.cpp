// The model's changes, mirrored onto the widgets as the game's view of each
// control says, and the labels that size themselves to their caption.
#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include "ui/form_view.h"
#include "ui/palette_colors.h"
#include "ui/widgets.h"

void TFormView::Changed(const TControl& c, Prop prop) {
  Apply(c, prop);
  // What the player must hear as it happens (the cash after a purchase, the
  // scan's result).
  if (!announcements_) return;
  if (const auto said = announcements_->Changed(c, prop)) Announce(QString::fromStdString(*said));
  // What came into sight, once the handler that showed it is done.
  if (announcements_->Unsettled() && !settling_) {
    settling_ = true;
    QTimer::singleShot(0, this, [this] {
      settling_ = false;
      if (const auto said = announcements_->Settled()) Announce(QString::fromStdString(*said));
    });
  }
}

void TFormView::Apply(const TControl& c, Prop prop) {
  QWidget* w = widgetOf_.value(&c);
  if (!w) return;
  switch (prop) {
    case Prop::Visible: w->setVisible(c.Visible()); break;
    case Prop::Enabled: w->setEnabled(c.Enabled()); break;
    case Prop::Caption: ShowCaption(w, c); break;
    case Prop::Left:
    case Prop::Top: Place(w, c); break;
    case Prop::FontColor: SetColors(w, TextColor(*specOf_.value(&c), c.Color()), kNone); break;
    case Prop::Position:
      if (auto* gauge = dynamic_cast<TGaugeWidget*>(w)) gauge->SetProgress(c.Position());
      break;
    case Prop::Value:
      if (auto* entry = dynamic_cast<TPercentEdit*>(w)) {
        const QSignalBlocker quiet(entry);
        entry->setValue(c.Value());
      }
      break;
  }
}

void TFormView::ShowCaption(QWidget* w, const TControl& c) {
  const QString text = QString::fromStdString(ShownText(c.Caption()));
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(text);
    FitToCaption(label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(text);
  }
  if (focusHover_ && !shownOnFocus_.contains(&c)) shownOnFocus_.push_back(&c);
  w->setAccessibleName(SpokenName(*specOf_.value(&c), text));
}

void TFormView::Place(QWidget* w, const TControl& c) {
  if (auto it = fitted_.find(w); it != fitted_.end()) {
    it->moveTo(c.Left(), c.Top());
    FitToCaption(static_cast<QLabel*>(w));
  } else {
    w->move(c.Left(), c.Top());
  }
}

// A label that does not wrap its words is as wide as its caption, as the
// screens were drawn for: the free fonts run wider than the ones they name.
// It grows from the side its text is aligned to and never gets narrower than
// its table says.
void TFormView::FitToCaption(QLabel* label) {
  const auto it = fitted_.constFind(label);
  if (it == fitted_.constEnd()) return;
  const QRect described = *it;
  const QFontMetrics metrics = label->fontMetrics();
  int textWidth = 0;
  for (const QString& line : label->text().split('\n'))
    textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
  const int frame = label->width() - label->contentsRect().width();
  const int width = std::max(described.width(), textWidth + frame);
  const int growth = width - described.width();
  const Qt::Alignment align = label->alignment();
  const int left = align & Qt::AlignRight     ? described.left() - growth
                   : align & Qt::AlignHCenter ? described.left() - growth / 2
                                              : described.left();
  label->setGeometry(left, described.top(), width, described.height());
}
