#include "ui/form_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSet>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <stdexcept>

#include "input/front_door.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/widgets.h"

namespace {

QColor Rgb(uint32_t c) { return QColor::fromRgb(c); }

QFont FontOf(const TFontSpec& f) {
  QFont font(FamilyToAsk(QString::fromUtf8(f.family)));
  font.setPixelSize(f.pixelSize);
  font.setBold(f.bold);
  font.setUnderline(f.underline);
  return font;
}

// Captions write line breaks as "\r\n"; the toolkit wants "\n".
QString Text(const std::string& caption) {
  return QString::fromStdString(caption).replace("\r\n", "\n");
}

void SetColors(QWidget* w, uint32_t text, uint32_t background) {
  QPalette pal = w->palette();
  if (text != kNone) {
    pal.setColor(QPalette::WindowText, Rgb(text));
    pal.setColor(QPalette::ButtonText, Rgb(text));
  }
  if (background != kNone) {
    pal.setColor(QPalette::Window, Rgb(background));
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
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

}  // namespace

KeyCode GameKey(const QKeyEvent& event) {
  const int qtKey = event.key();
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  // With a Cyrillic layout the letter keys report Cyrillic letters; the game
  // names keys by their place, as the Latin letter printed on them.
  static const QHash<quint32, KeyCode> kLetterByScanCode = [] {
    QHash<quint32, KeyCode> map;
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const quint32 first[] = {24, 38, 52};  // X11 keycodes of Q, A and Z
    for (int r = 0; r < 3; ++r)
      for (int i = 0; rows[r][i]; ++i) map.insert(first[r] + i, rows[r][i]);
    return map;
  }();
  if (qtKey > 0x7F && qtKey < 0x10000 && kLetterByScanCode.contains(event.nativeScanCode()))
    return kLetterByScanCode.value(event.nativeScanCode());
  switch (qtKey) {
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::Enter;
    case Qt::Key_Escape: return keys::Escape;
    default: return 0;
  }
}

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
  if (spec.resizable) resize(spec.width, spec.height);
  else setFixedSize(spec.width, spec.height);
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
    model_->SetChangeListener([this](TControl& c, Prop p) { Apply(c, p); });
    visibilityListener_ = model_->AddVisibilityListener([this](bool on) { setVisible(on); });
  }
  notice_ = new TNotice(this);
  built_ = true;
}

TFormView::~TFormView() {
  if (model_) {
    model_->SetChangeListener(nullptr);
    model_->RemoveVisibilityListener(visibilityListener_);
  }
}

QWidget* TFormView::Widget(const QString& name) const { return byName_.value(name); }

QWidget* TFormView::Create(const TWidgetSpec& w, QWidget* parent) {
  QWidget* widget = nullptr;
  const QString caption = Text(w.caption);
  switch (w.kind) {
    case WidgetKind::Label:
    case WidgetKind::Mark: {
      auto* label = new QLabel(caption, parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(w.wordWrap);
      label->setAlignment(w.centred || w.kind == WidgetKind::Mark ? Qt::AlignCenter
                          : w.rightAligned ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case WidgetKind::Button: {
      auto* button = new QPushButton(caption, parent);
      button->setAutoDefault(true);  // Enter presses the button that has the focus
      widget = button;
      break;
    }
    case WidgetKind::SpinEdit:
      widget = new TPercentEdit(parent);
      break;
    case WidgetKind::PictureButton: {
      auto* button = new QPushButton(Glyph(w.picture), caption, parent);
      button->setIconSize(QSize(40, 40));
      widget = button;
      break;
    }
    case WidgetKind::Panel: {
      auto* panel = new QLabel(caption, parent);  // children cover the caption
      panel->setAlignment(Qt::AlignCenter);
      if (w.border) panel->setFrameStyle(QFrame::Box | QFrame::Plain);
      widget = panel;
      break;
    }
    case WidgetKind::Picture:
      widget = new TPictureWidget(QString::fromUtf8(w.picture), parent);
      break;
    case WidgetKind::Gauge:
    case WidgetKind::ProgressBar:
      widget = new TGaugeWidget(Rgb(w.color), w.border, w.kind == WidgetKind::Gauge, parent);
      break;
    case WidgetKind::StatusBar:
      status_ = new QStatusBar(parent);
      status_->setSizeGripEnabled(false);
      widget = status_;
      break;
  }
  widget->setObjectName(QString::fromUtf8(w.name));
  rowOf_.insert(widget, &w);
  if (w.figure) figures_.push_back(widget);
  const QString name = SpokenName(w, caption);
  widget->setAccessibleName(name);
  for (QLineEdit* entry : widget->findChildren<QLineEdit*>()) entry->setAccessibleName(name);
  if (const QString said = Described(w, {}); !said.isEmpty() && said != name)
    widget->setAccessibleDescription(said);
  widget->setGeometry(w.left, w.top, w.width, w.height);
  widget->setFont(FontOf(w.font));
  if (w.kind == WidgetKind::Label && !w.wordWrap) {
    fitted_.insert(widget, widget->geometry());
    FitToCaption(static_cast<QLabel*>(widget));
  }
  if (w.kind != WidgetKind::Gauge && w.kind != WidgetKind::ProgressBar)
    SetColors(widget, w.color, w.background);
  if (*w.hint) widget->setStatusTip(QString::fromUtf8(w.hint));
  if (w.handCursor) widget->setCursor(Qt::PointingHandCursor);
  if (w.helpCursor) widget->setCursor(Qt::WhatsThisCursor);
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  widget->setVisible(w.visible);
  return widget;
}

void TFormView::Bind(TControl& c, QWidget* widget, const TWidgetSpec& spec) {
  controlOf_.insert(widget, &c);
  widgetOf_.insert(&c, widget);
  specOf_.insert(&c, &spec);
  // The widget starts from the row the model was built from; what the game
  // has changed since goes over it.
  for (Prop p : {Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Left, Prop::Position,
                 Prop::Value})
    Apply(c, p);
  if (c.Color() != FontColor::WindowText) Apply(c, Prop::FontColor);
  if (auto* entry = dynamic_cast<TPercentEdit*>(widget)) {
    // The model reads the typed text and steps the value; the entry shows
    // the value the model then holds.
    entry->TextEntered = [this, &c](const QString& text) {
      Report([&c, t = text.toStdString()](TFrontDoor& door) { door.Type(c, t); });
    };
    entry->Stepped = [this, &c](int direction) {
      const KeyCode key = direction > 0 ? keys::Up : keys::Down;
      Report([this, &c, key](TFrontDoor& door) { door.Key(*model_, &c, key, true); });
    };
  }
  // A label or picture the player clicks takes the keyboard focus too (by
  // Tab: a click on it leaves the focus where it was).
  if (PressesByKey(widget)) widget->setFocusPolicy(Qt::TabFocus);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this,
            [this, &c] { Report([&c](TFrontDoor& door) { door.Click(c); }); });
  }
}

void TFormView::Apply(const TControl& c, Prop prop) {
  QWidget* w = widgetOf_.value(&c);
  if (!w) return;
  switch (prop) {
    case Prop::Visible: w->setVisible(c.Visible()); break;
    case Prop::Enabled: w->setEnabled(c.Enabled()); break;
    case Prop::Caption:
      if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(Text(c.Caption()));
        FitToCaption(label);
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(Text(c.Caption()));
      if (focusHover_ && !shownOnFocus_.contains(&c)) shownOnFocus_.push_back(&c);
      if (const QString name = SpokenName(*specOf_.value(&c), Text(c.Caption()));
          name != w->accessibleName()) {
        w->setAccessibleName(name);
        // A figure the player must hear change (the cash after a purchase).
        if (built_ && specOf_.value(&c)->announced && !c.Caption().empty() && w->isVisible())
          Announce(name);
      }
      break;
    case Prop::Left:
    case Prop::Top:
      if (auto it = fitted_.find(w); it != fitted_.end()) {
        it->moveTo(c.Left(), c.Top());
        FitToCaption(static_cast<QLabel*>(w));
      } else {
        w->move(c.Left(), c.Top());
      }
      break;
    case Prop::FontColor: {
      const uint32_t tableColor = specOf_.value(&c)->color;
      const uint32_t color = c.Color() == FontColor::Red     ? colors::Red
                             : c.Color() == FontColor::Black ? colors::Black
                             : tableColor != kNone           ? tableColor
                                                             : colors::Black;
      SetColors(w, color, kNone);
      break;
    }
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

bool TFormView::HandleMouse(QWidget* widget, TControl* c, QEvent* event) {
  auto* me = static_cast<QMouseEvent*>(event);
  // Buttons and spin edits work the mouse themselves; every other control
  // takes the mouse events over its own surface, so they never reach the
  // panel under it.
  const bool isButton = qobject_cast<QAbstractButton*>(widget) != nullptr;
  const bool native = isButton || qobject_cast<QAbstractSpinBox*>(widget) != nullptr;
  switch (event->type()) {
    case QEvent::MouseMove:
      if (c) Report([c](TFrontDoor& door) { door.Move(*c); });
      return !native || me->buttons() == Qt::NoButton;
    case QEvent::MouseButtonPress: {
      pressed_ = widget;
      const MouseButton b = me->button() == Qt::RightButton    ? MouseButton::Right
                            : me->button() == Qt::MiddleButton ? MouseButton::Middle
                                                               : MouseButton::Left;
      if (c) Report([c, b](TFrontDoor& door) { door.MouseDown(*c, b); });
      return !native;
    }
    case QEvent::MouseButtonRelease: {
      const bool click = pressed_ == widget && me->button() == Qt::LeftButton &&
                         widget->rect().contains(me->position().toPoint());
      pressed_ = nullptr;
      // Buttons report their own clicks; other controls click on release.
      if (click && !isButton && c) Report([c](TFrontDoor& door) { door.Click(*c); });
      return !native;
    }
    default: return false;
  }
}

bool TFormView::Pressable(const QWidget* widget) const {
  if (qobject_cast<const QAbstractButton*>(widget)) return true;
  const TControl* c = controlOf_.value(widget);
  return c && c->OnClick;
}

void TFormView::Press(QWidget* widget) {
  // A button's click reaches the front door through its signal.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->click();
  if (TControl* c = controlOf_.value(widget)) Report([c](TFrontDoor& door) { door.Click(*c); });
}

// Space presses what the keyboard focus is on; the toolkit's buttons and
// entries do it themselves.
bool TFormView::PressesByKey(QWidget* widget) const {
  return !qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget) &&
         Pressable(widget);
}

void TFormView::MoveOnSurfaceUnder(QWidget* widget) {
  TControl* c = controlOf_.value(widget);
  Report([this, c](TFrontDoor& door) { c ? door.Move(*c) : door.Move(*model_); });
}

void TFormView::Report(const std::function<void(TFrontDoor&)>& report) {
  if (!door_ || !model_) return;
  guard_([this, &report] { report(*door_); });
}

bool TFormView::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  if (event->type() == QEvent::FontChange) {
    if (auto* label = qobject_cast<QLabel*>(widget)) FitToCaption(label);
    return false;
  }
  if (!widget->isEnabled()) {
    // A disabled control takes no pointer: the move belongs to the surface
    // under it. (Disabled buttons would otherwise swallow it.)
    if (event->type() != QEvent::MouseMove) return false;
    MoveOnSurfaceUnder(widget);
    return true;
  }
  TControl* c = controlOf_.value(widget);
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      return HandleMouse(widget, c, event);
    case QEvent::FocusIn: {
      // Only a focus the player moves shows what the pointer would: not the
      // focus a window gives itself when it opens or comes back to the front.
      const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
      const bool moved = why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
                         why == Qt::ShortcutFocusReason || why == Qt::OtherFocusReason;
      if (c && c->OnMouseMove && moved) HoverOnFocus(widget, *c);
      // A label or picture draws no focus of its own: the frame shows where
      // the keyboard is.
      if (PressesByKey(widget)) {
        if (!focusFrame_) focusFrame_ = new QFocusFrame(this);
        focusFrame_->setWidget(widget);
        focusFrame_->show();
      }
      return false;
    }
    case QEvent::FocusOut:
      if (focusFrame_ && focusFrame_->widget() == widget) focusFrame_->setWidget(nullptr);
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(event);
      if (ke->key() == Qt::Key_Space && c && PressesByKey(widget)) {
        if (event->type() == QEvent::KeyPress && !ke->isAutoRepeat()) Press(widget);
        return true;
      }
      const KeyCode key = GameKey(*ke);
      // A percentage entry hands its arrows to the model itself.
      if (!c || !key || qobject_cast<QAbstractSpinBox*>(widget)) return false;
      const bool down = event->type() == QEvent::KeyPress;
      if (!down && ke->isAutoRepeat()) return false;
      Report([this, c, key, down](TFrontDoor& door) { door.Key(*model_, c, key, down); });
      // What Enter and Escape press, the front door has pressed already.
      return down && (key == keys::Enter || key == keys::Escape);
    }
    default: return false;
  }
}

bool TFormView::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip && status_) {
    status_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QWidget::event(event);
}

void TFormView::closeEvent(QCloseEvent* event) {
  // The game decides: most windows hide, the main window ends the program, a
  // window without a frame has no close box.
  event->ignore();
  if (model_) Report([this](TFrontDoor& door) { door.Close(*model_); });
  else hide();
}

void TFormView::keyPressEvent(QKeyEvent* event) {
  // A key no control took: the front door knows what Enter and Escape press.
  if (event->key() == Qt::Key_F2 && readFigures_) return readFigures_();
  const KeyCode key = GameKey(*event);
  if (model_ && door_ && (key == keys::Enter || key == keys::Escape))
    return Report([this, key](TFrontDoor& door) { door.Key(*model_, nullptr, key, true); });
  QWidget::keyPressEvent(event);
}

void TFormView::mouseMoveEvent(QMouseEvent*) {
  Report([this](TFrontDoor& door) { door.Move(*model_); });
}
