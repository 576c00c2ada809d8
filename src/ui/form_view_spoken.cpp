// What a screen reader hears of a window's controls: their names and what
// goes with them (the group, the price the focus shows), worked out from the
// rows by the game library (model/spoken_names.h) as every screen has them,
// and the notices.
#include <QStringList>

#include "input/front_door.h"
#include "model/spoken_names.h"
#include "ui/accessibility.h"
#include "ui/form_view.h"
#include "ui/widgets.h"

// The keyboard focus on a control that shows something while the pointer
// rests on it (a shop's item and its price) shows the same; what it showed
// becomes the control's description, which a screen reader reads with it.
void TFormView::HoverOnFocus(QWidget* widget, TControl& c, FocusBy by) {
  focusHover_ = true;
  Report([&c, by](TFrontDoor& door) { door.Focus(c, by); });
  focusHover_ = false;
  // The focus a window gave itself showed nothing (the front door's rule).
  if (by == FocusBy::Window) return;
  QStringList shown;
  for (const TControl* s : shownOnFocus_)
    if (s != &c && widgetOf_.value(s)->isVisible() && !s->Caption().empty())
      shown << SpokenName(*specOf_.value(s), QString::fromStdString(s->Caption()));
  if (const TWidgetSpec* row = rowOf_.value(widget))
    widget->setAccessibleDescription(Described(*row, shown));
}

QString TFormView::SpokenName(const TWidgetSpec& row, const QString& caption) const {
  return QString::fromStdString(::SpokenName(*table_, row, caption.toStdString()));
}

QString TFormView::Described(const TWidgetSpec& row, const QStringList& shown) const {
  std::vector<std::string> parts;
  parts.reserve(shown.size());
  for (const QString& part : shown) parts.push_back(part.toStdString());
  return QString::fromStdString(SpokenDescription(*table_, row, parts));
}

bool TFormView::FoldedIntoItsFigure(const QWidget* widget) const {
  const TWidgetSpec* row = RowOf(widget);
  return row && ::FoldedIntoItsFigure(*table_, *row);
}

// Each text on a board of its own: a screen reader reads the board's name
// when it comes to the event, and two things said in one turn (the cash and
// the mood of a new game) must not leave it the second one twice.
void TFormView::Announce(const QString& text) {
  notices_[nextNotice_]->Say(text);
  nextNotice_ = (nextNotice_ + 1) % notices_.size();
}
