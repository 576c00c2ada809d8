#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "ui/form_view.h"
#include "ui/widgets.h"

namespace {

class TAccessibleControl : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TAccessibleControl(QWidget* w) : QAccessibleWidget(w) {}

  QAccessible::Role role() const override {
    QWidget* w = widget();
    if (w->isWindow()) {
      const TFormView* window = View();
      return window && window->IsDialog() ? QAccessible::Dialog : QAccessible::Window;
    }
    if (Gauge()) return QAccessible::ProgressBar;
    if (qobject_cast<QAbstractButton*>(w)) return QAccessible::Button;
    const TFormView* view = View();
    const TWidgetSpec* row = view ? view->RowOf(w) : nullptr;
    if (view && view->Pressable(w))
      // Underlined text to click is a link, as on the browser's pages.
      return row && row->kind == WidgetKind::Label && row->font.underline ? QAccessible::Link
                                                                           : QAccessible::Button;
    if (dynamic_cast<TPictureWidget*>(w)) return QAccessible::Graphic;
    if (row && row->kind == WidgetKind::Panel) return QAccessible::Pane;
    if (qobject_cast<QLabel*>(w)) return QAccessible::StaticText;
    return QAccessibleWidget::role();
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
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
};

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

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}
