// What a screen reader hears of a window's controls: their names, built
// from the rows (a caption, a hint, a row's own name, the label beside a
// figure or over a group), what goes with them (the group, the price the
// focus shows), the figures F2 reads, and the notices.
#include <QStringList>

#include "input/front_door.h"
#include "ui/accessibility.h"
#include "ui/form_view.h"
#include "ui/widgets.h"

QString AccessibleName(const TWidgetSpec& row, const QString& caption) {
  if (row.accessibleName) return QString::fromUtf8(row.accessibleName);
  const QString hint = QString::fromUtf8(row.hint);
  switch (row.kind) {
    case WidgetKind::Label:
    case WidgetKind::Button:
    case WidgetKind::PictureButton:
    case WidgetKind::Panel: {
      QString spoken;
      for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" is one "&"
        spoken += caption[i];
      }
      spoken = spoken.simplified();
      return spoken.isEmpty() && row.kind != WidgetKind::Label ? hint : spoken;
    }
    default: return hint;
  }
}

// The keyboard focus on a control that shows something while the pointer
// rests on it (a shop's item and its price) shows the same; what it showed
// becomes the control's description, which a screen reader reads with it.
void TFormView::HoverOnFocus(QWidget* widget, TControl& c) {
  focusHover_ = true;
  Report([&c](TFrontDoor& door) { door.Focus(c); });
  focusHover_ = false;
  QStringList shown;
  for (const TControl* s : shownOnFocus_)
    if (s != &c && widgetOf_.value(s)->isVisible() && !s->Caption().empty())
      shown << SpokenName(*specOf_.value(s), QString::fromStdString(s->Caption()));
  if (const TWidgetSpec* row = rowOf_.value(widget))
    widget->setAccessibleDescription(Described(*row, shown));
}

// The caption of the row that labels this one, as spoken; empty without one.
QString TFormView::Heading(const TWidgetSpec& row) const {
  const TWidgetSpec* label = row.labelledBy ? rowNamed_.value(QString::fromUtf8(row.labelledBy)) : nullptr;
  return label ? AccessibleName(*label, QString::fromUtf8(label->caption)) : QString();
}

QString TFormView::SpokenName(const TWidgetSpec& row, const QString& caption) const {
  const QString own = AccessibleName(row, caption);
  const QString heading = Heading(row);
  if (heading.isEmpty() || row.accessibleName) return own;
  switch (row.kind) {
    case WidgetKind::Label:  // a figure beside its label: "Цена : 1000"; nothing while empty
      return own.isEmpty() ? own : heading + ' ' + own;
    case WidgetKind::Panel:
    case WidgetKind::Gauge:
    case WidgetKind::ProgressBar:
      return heading;
    default:  // a button keeps its caption; the heading goes with its description
      return own;
  }
}

QString TFormView::Described(const TWidgetSpec& row, const QStringList& shown) const {
  QStringList said;
  if (const QString heading = Heading(row);
      !heading.isEmpty() && (row.kind == WidgetKind::Button || row.kind == WidgetKind::PictureButton))
    said << heading;
  if (*row.hint && QString::fromUtf8(row.hint) != AccessibleName(row, QString::fromUtf8(row.caption)))
    said << QString::fromUtf8(row.hint);
  return (said + shown).join(". ");
}

QString TFormView::Figures() const {
  QStringList figures;
  for (const QWidget* w : figures_) {
    QString said = w->accessibleName();
    if (auto* gauge = dynamic_cast<const TGaugeWidget*>(w))
      said += QString(" %1 %").arg(gauge->Progress());
    figures << said;
  }
  return figures.join(". ");
}

void TFormView::Announce(const QString& text) { notice_->Say(text); }

