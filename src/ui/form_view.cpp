#include "ui/form_view.h"

// Binding a window's widgets to its model: the widgets built from the table,
// each bound to its control, the model's changes from then on mirrored.
#include <QAbstractButton>
#include <QPushButton>
#include <QSet>

#include <stdexcept>

#include "model/spoken_names.h"
#include "ui/accessibility.h"
#include "ui/palette_colors.h"
#include "ui/widgets.h"

QStringList BindingProblems(const TFormSpec& spec, const TWindow& model) {
  QStringList problems;
  QSet<QString> rows;
  for (const TWidgetSpec& w : spec.widgets) {
    rows.insert(QString::fromUtf8(w.name));
    const bool pressable = w.kind == WidgetKind::Button || w.kind == WidgetKind::PictureButton ||
                           w.kind == WidgetKind::Mark || w.kind == WidgetKind::SpinEdit;
    if (pressable && !model.Find(w.name))
      problems << QString("%1.%2: a row the player can use, with no control in the model")
                      .arg(spec.name, w.name);
  }
  for (const TControl* c : model.Controls())
    if (!rows.contains(QString::fromStdString(c->Name())))
      problems << QString("%1.%2: a control of the model with no row in the table")
                      .arg(spec.name, QString::fromStdString(c->Name()));
  return problems;
}

TFormView::TFormView(const TFormSpec& spec, TWindow* model, Guard guard, TFrontDoor* door)
    : table_(&spec), model_(model), guard_(std::move(guard)), door_(door) {
  InstallAccessibility();
  if (model_)
    if (const QStringList problems = BindingProblems(spec, *model_); !problems.isEmpty())
      throw std::logic_error(problems.join('\n').toStdString());
  setObjectName(spec.name);
  dialog_ = spec.dialog;
  setWindowTitle(QString::fromUtf8(spec.caption));
  if (spec.accessibleName) setAccessibleName(QString::fromStdString(SpokenTitle(spec)));
  if (spec.resizable)
    resize(spec.width, spec.height);
  else
    setFixedSize(spec.width, spec.height);
  if (spec.borderless) setWindowFlag(Qt::FramelessWindowHint);
  SetColors(this, kNone, spec.background);
  setMouseTracking(true);
  for (const TWidgetSpec& w : spec.widgets) {
    QWidget* parent = w.parent ? byName_.value(QString::fromUtf8(w.parent), this) : this;
    QWidget* widget = Create(w, parent);
    byName_.insert(QString::fromUtf8(w.name), widget);
    if (TControl* c = model_ ? model_->Find(w.name) : nullptr) Bind(*c, widget, w);
  }
  for (size_t i = 1; i < spec.tabOrder.size(); ++i)
    setTabOrder(Widget(spec.tabOrder[i - 1]), Widget(spec.tabOrder[i]));
  // The default button is drawn as such.
  if (spec.defaultButton)
    if (auto* button = qobject_cast<QPushButton*>(Widget(spec.defaultButton)))
      button->setDefault(true);
  if (model_) {
    announcements_ = std::make_unique<TAnnouncements>(spec, *model_);
    model_->SetChangeListener([this](TControl& c, Prop p) { Changed(c, p); });
    visibilityListener_ = model_->AddVisibilityListener([this](bool on) { setVisible(on); });
  }
  for (TNotice*& notice : notices_) notice = new TNotice(this);
}

TFormView::~TFormView() {
  if (model_) {
    model_->SetChangeListener(nullptr);
    model_->RemoveVisibilityListener(visibilityListener_);
  }
}

QWidget* TFormView::Widget(const QString& name) const { return byName_.value(name); }

void TFormView::Bind(TControl& c, QWidget* widget, const TWidgetSpec& spec) {
  controlOf_.insert(widget, &c);
  widgetOf_.insert(&c, widget);
  specOf_.insert(&c, &spec);
  // The widget starts from the row the model was built from; what the game
  // has changed since goes over it.
  for (Prop p :
       {Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Left, Prop::Position, Prop::Value})
    Apply(c, p);
  if (c.Color() != FontColor::WindowText) Apply(c, Prop::FontColor);
  if (auto* entry = dynamic_cast<TPercentEdit*>(widget)) BindEntry(c, entry);
  // Text or a picture the player clicks takes the keyboard focus too, by Tab
  // only: a click on it leaves the focus where it was.
  if (PressesByKey(widget) || spec.readByTab) widget->setFocusPolicy(Qt::TabFocus);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this,
            [this, &c] { Report([&c](TFrontDoor& door) { door.Click(c); }); });
  }
}

// The model reads the typed text and steps the value; the entry shows the
// value the model then holds.
void TFormView::BindEntry(TControl& c, TPercentEdit* entry) {
  entry->TextEntered = [this, &c](const QString& text) {
    Report([&c, t = text.toStdString()](TFrontDoor& door) { door.Type(c, t); });
  };
  entry->Stepped = [this, &c](int direction) {
    const KeyCode key = direction > 0 ? keys::Up : keys::Down;
    Report([this, &c, key](TFrontDoor& door) { door.Key(*model_, &c, key, true); });
  };
}
