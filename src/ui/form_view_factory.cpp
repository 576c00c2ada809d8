// The widgets of a window, one for each row of its table, at the row's start
// values as the game's view of the control gives them.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "ui/fonts.h"
#include "ui/form_view.h"
#include "ui/palette_colors.h"
#include "ui/pictures.h"
#include "ui/widgets.h"

namespace {

// Passing the family through FamilyToAsk lets bold thicken a substitute that has no bold face. The
// size is in pixels, so the screen's DPI setting does not change it.
QFont FontOf(const TFontSpec& f) {
  QFont font(FamilyToAsk(QString::fromUtf8(f.family)));
  font.setPixelSize(f.pixelSize);
  font.setBold(f.bold);
  font.setUnderline(f.underline);
  return font;
}

// A button's picture at the density of every screen there is: the finest
// of them, and plain pixels for the rest.
QIcon Glyph(const char* name) {
  QIcon icon;
  icon.addPixmap(pictures::Draw(name, QSize(40, 40), 1.0));
  if (const qreal finest = qApp->devicePixelRatio(); finest > 1.0)
    icon.addPixmap(pictures::Draw(name, QSize(40, 40), finest));
  return icon;
}

Qt::CursorShape ShapeOf(Cursor cursor) {
  switch (cursor) {
    case Cursor::Hand: return Qt::PointingHandCursor;
    case Cursor::Help: return Qt::WhatsThisCursor;
    case Cursor::Arrow: break;
  }
  return Qt::ArrowCursor;
}

QWidget* Label(const TWidgetSpec& w, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Plain text keeps a caption that contains tags from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(w.wordWrap);
  // Centring wins over right alignment, and a mark is centred whatever its row says. Right-aligned
  // text is centred vertically, other text starts at the top.
  label->setAlignment(w.centred || w.kind == WidgetKind::Mark ? Qt::AlignCenter
                      : w.rightAligned                        ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The widget of the row's kind, showing that text.
QWidget* WidgetOfKind(const TWidgetSpec& w, const QString& text, QWidget* parent) {
  // Only labels, marks, buttons and panels take the text here. A kind without a case falls through
  // to a bare QWidget.
  switch (w.kind) {
    case WidgetKind::Label:
    case WidgetKind::Mark: return Label(w, text, parent);
    case WidgetKind::Button: {
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(true);  // Enter presses the button that has the focus
      return button;
    }
    case WidgetKind::SpinEdit: return new TPercentEdit(parent);
    case WidgetKind::PictureButton: {
      auto* button = new QPushButton(Glyph(w.picture), text, parent);
      button->setIconSize(QSize(40, 40));
      return button;
    }
    case WidgetKind::Panel: {
      auto* panel = new QLabel(text, parent);  // children cover the caption
      panel->setAlignment(Qt::AlignCenter);
      if (w.border) panel->setFrameStyle(QFrame::Box | QFrame::Plain);
      return panel;
    }
    case WidgetKind::Picture: return new TPictureWidget(QString::fromUtf8(w.picture), parent);
    case WidgetKind::Gauge:
    case WidgetKind::ProgressBar:
      return new TGaugeWidget(Rgb(w.color), w.border, w.kind == WidgetKind::Gauge, parent);
    case WidgetKind::StatusBar: {
      auto* status = new QStatusBar(parent);
      status->setSizeGripEnabled(false);
      return status;
    }
  }
  return new QWidget(parent);
}

}  // namespace

// Works from the table alone: the null control makes ViewOf give the row's start values, and Bind
// applies the model's state afterwards. The constructor calls it in table order.
QWidget* TFormView::Create(const TWidgetSpec& w, QWidget* parent) {
  const TControlView view = ViewOf(*table_, w, nullptr);
  const QString text = QString::fromStdString(view.text);
  QWidget* widget = WidgetOfKind(w, text, parent);
  if (auto* status = qobject_cast<QStatusBar*>(widget)) status_ = status;
  widget->setObjectName(QString::fromUtf8(w.name));
  // Keeps the row's address, so the table must outlive the view.
  rowOf_.insert(widget, &w);
  const QString name = SpokenName(w, text);
  widget->setAccessibleName(name);
  // A line edit inside the widget can hold the focus itself, so it carries the name too. Widgets
  // of later rows are not parented here yet, so none of them is renamed.
  for (QLineEdit* entry : widget->findChildren<QLineEdit*>()) entry->setAccessibleName(name);
  // A description equal to the name is left out, or it would be read twice.
  if (const QString said = Described(w, {}); !said.isEmpty() && said != name)
    widget->setAccessibleDescription(said);
  widget->setGeometry(w.left, w.top, w.width, w.height);
  widget->setFont(FontOf(w.font));
  if (w.kind == WidgetKind::Label && !w.wordWrap) {
    // Recorded before the label is fitted, since this is the size it may not shrink below.
    fitted_.insert(widget, widget->geometry());
    FitToCaption(static_cast<QLabel*>(widget));
  }
  // Gauges and progress bars were given their colour when constructed.
  if (w.kind != WidgetKind::Gauge && w.kind != WidgetKind::ProgressBar)
    SetColors(widget, w.color, w.background);
  if (!view.hint.empty()) widget->setStatusTip(QString::fromStdString(view.hint));
  if (view.cursor != Cursor::Arrow) widget->setCursor(ShapeOf(view.cursor));
  // Without tracking, moves arrive only while a button is held.
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  // False hides the widget explicitly, so showing the window later does not reveal it; true waits
  // for the window to be shown.
  widget->setVisible(view.shown);
  return widget;
}
