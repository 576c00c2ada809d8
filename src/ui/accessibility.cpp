#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "ui/form_view.h"
#include "ui/widgets.h"

namespace {

// Only drawing, or a label its figure reads out already: not offered.
bool KeptFromScreenReaders(const QWidget* w) {
  const auto* view = dynamic_cast<const TFormView*>(w->window());
  const TWidgetSpec* row = view ? view->RowOf(w) : nullptr;
  return row && (row->decoration || view->FoldedIntoItsFigure(w));
}

// The game's name for the sort of control, as the toolkit says it.
QAccessible::Role RoleOf(SpokenRole role) {
  switch (role) {
    case SpokenRole::Text: return QAccessible::StaticText;
    case SpokenRole::Button: return QAccessible::Button;
    case SpokenRole::Link: return QAccessible::Link;
    case SpokenRole::Picture: return QAccessible::Graphic;
    case SpokenRole::Pane: return QAccessible::Pane;
    case SpokenRole::ProgressBar: return QAccessible::ProgressBar;
    case SpokenRole::Entry: return QAccessible::SpinBox;
    case SpokenRole::StatusBar: return QAccessible::StatusBar;
  }
  return QAccessible::StaticText;
}

class TAccessibleControl : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TAccessibleControl(QWidget* w) : QAccessibleWidget(w) {}

  QAccessible::Role role() const override {
    QWidget* w = widget();
    if (dynamic_cast<TNotice*>(w)) return QAccessible::Notification;
    if (w->isWindow()) {
      const TFormView* window = View();
      return window && window->IsDialog() ? QAccessible::Dialog : QAccessible::Window;
    }
    const TFormView* view = View();
    if (const TWidgetSpec* row = view ? view->RowOf(w) : nullptr)
      return RoleOf(::RoleOf(*row, view->PressOf(w)));
    if (qobject_cast<QAbstractButton*>(w)) return QAccessible::Button;
    return QAccessibleWidget::role();
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (KeptFromScreenReaders(widget())) s.invisible = true;
    if (auto* button = qobject_cast<QPushButton*>(widget()); button && button->isDefault())
      s.defaultButton = true;
    return s;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (const TFormView* view = View(); view && view->Pressable(widget()))
      names.prepend(pressAction());
    return names;
  }

  // The press returns at once and the click runs from the event loop: a
  // click may open a modal window, and the screen reader that asked must not
  // wait for its answer until that window closes.
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    QPointer<QWidget> target = widget();
    QTimer::singleShot(0, target, [target] {
      if (!target) return;
      if (auto* view = dynamic_cast<TFormView*>(target->window())) view->Press(target);
    });
  }

  // Decorations and folded labels are left out of their parent's children:
  // a screen reader never meets them.
  int childCount() const override { return int(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children[index])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && Gauge())
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The gauges show a percentage; the player cannot set it.
  QVariant currentValue() const override { return Gauge() ? Gauge()->Progress() : 0; }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  // Looked up on each question: the interface may be made while the view is
  // still building the widget.
  TFormView* View() const { return dynamic_cast<TFormView*>(widget()->window()); }
  TGaugeWidget* Gauge() const { return dynamic_cast<TGaugeWidget*>(widget()); }
  // The child widgets as the toolkit lists them (less its focus frame), less
  // what is kept from screen readers.
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && !w->isWindow() && !KeptFromScreenReaders(w) && !qobject_cast<QFocusFrame*>(w) &&
          o->objectName() != QLatin1String("qt_rubberband"))
        children.push_back(w);
    }
    return children;
  }
};

void UpdateUnlessUnseen(QAccessibleEvent* event) {
  if (!ToldToAssistiveTechnology(*event)) return;
  // Back to the toolkit's own delivery for this event.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(UpdateUnlessUnseen);
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  if (!dynamic_cast<TFormView*>(w->window())) return nullptr;
  // The windows, their buttons and labels, and our own widgets (the views,
  // pictures and gauges, plain widgets to the toolkit); entries, the status
  // bar and the toolkit's inner parts keep the toolkit's interfaces.
  const bool ours = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                    w->metaObject() == &QWidget::staticMetaObject;
  const bool toolkits = qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QStatusBar*>(w) ||
                        qobject_cast<QStatusBar*>(w->parentWidget());
  return ours && !toolkits ? new TAccessibleControl(w) : nullptr;
}

}  // namespace

bool ToldToAssistiveTechnology(const QAccessibleEvent& event) {
  auto* w = qobject_cast<QWidget*>(event.object());
  if (!w || !dynamic_cast<TFormView*>(w->window())) return true;
  if (KeptFromScreenReaders(w)) return false;
  const QAccessible::Event type = event.type();
  return w->isVisible() || type == QAccessible::ObjectHide || type == QAccessible::ObjectDestroyed;
}

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    QAccessible::installUpdateHandler(UpdateUnlessUnseen);
    return true;
  }();
  (void)installed;
}

TNotice::TNotice(QWidget* window) : QWidget(window) {
  setObjectName("Notice");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // No size: showing it dirties nothing on the screen.
  setGeometry(0, 0, 0, 0);
  hide();
}

void TNotice::Say(const QString& text) {
  setAccessibleName(text);
  // Going out of sight and back is what a screen reader hears as a new
  // notification; a hidden window has nobody to tell.
  hide();
  if (window()->isVisible()) show();
}
