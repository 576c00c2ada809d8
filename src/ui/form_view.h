#pragma once
// The binder: builds a window's widgets from its layout table, mirrors the
// changes of its model's controls into them as the game's view of each
// control (input/control_view.h) says, and reports the player's clicks,
// presses, pointer moves, keys, focus and closes to the game's front door
// (TFrontDoor), which decides what they do. It decides nothing. Its parts:
// form_view.cpp binds, form_view_factory.cpp builds the widgets,
// form_view_mirror.cpp mirrors the model, form_view_input.cpp reports the
// input, form_view_spoken.cpp says what a screen reader hears.
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/control.h"
#include "input/announcements.h"
#include "input/control_view.h"
#include "input/front_door.h"
#include "model/window_tables.h"

class QStatusBar;

class TFormView : public QWidget {
 public:
  // Runs a handler; whatever it throws reaches the standard error box.
  using Guard = std::function<void(const std::function<void()>&)>;

  // model may be null for a window that shows pictures only; without a front
  // door the view reports nothing.
  TFormView(const TFormSpec& spec, TWindow* model, Guard guard, TFrontDoor* door = nullptr);
  ~TFormView() override;

  TWindow* Model() const { return model_; }
  QWidget* Widget(const QString& name) const;
  QStatusBar* StatusBar() const { return status_; }

  // For assistive technology: the row a widget was built from (null for the
  // toolkit's own parts), whether the player can press it (a button, or a
  // control with a click handler), and the press itself, as a click would
  // give it, through the front door and the guard.
  const TWidgetSpec* RowOf(const QWidget* widget) const { return rowOf_.value(widget); }
  // A label whose caption a figure or a gauge beside it already carries
  // ("Ваши деньги" of "Ваши деньги 12000"): a screen reader need not meet
  // it on its own.
  bool FoldedIntoItsFigure(const QWidget* widget) const;
  // How the player presses the widget, where at all (the view's PressOf).
  PressWay PressOf(const QWidget* widget) const;
  bool Pressable(const QWidget* widget) const { return PressOf(widget) != PressWay::None; }
  // The table calls the window a dialog.
  bool IsDialog() const { return dialog_; }
  void Press(QWidget* widget);
  // What a screen reader calls the row's control showing that caption: its
  // own name, after the caption of the row that labels it where that labels
  // a figure, a gauge or a group (SpokenName of model/spoken_names.h).
  QString SpokenName(const TWidgetSpec& row, const QString& caption) const;
  // The table the window is built from.
  const TFormSpec& Table() const { return *table_; }
  // Has a screen reader say the text now, as a notification.
  void Announce(const QString& text);
  // What the figures key (F2) does in this window: the game reads the main
  // window's figures and this one's.
  void SetFiguresKey(std::function<void()> read) { readFigures_ = std::move(read); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* Create(const TWidgetSpec& w, QWidget* parent);
  void Bind(TControl& control, QWidget* widget, const TWidgetSpec& spec);
  void BindEntry(TControl& control, class TPercentEdit* entry);
  // The model's change, mirrored, and said where the game announces it.
  void Changed(const TControl& control, Prop prop);
  void Apply(const TControl& control, Prop prop);
  void ShowCaption(QWidget* widget, const TControl& control);
  void Place(QWidget* widget, const TControl& control);
  bool HandleMouse(QWidget* widget, TControl* control, QEvent* event);
  void FocusIn(QWidget* widget, TControl* control, Qt::FocusReason why);
  bool HandleKey(QWidget* widget, TControl* control, class QKeyEvent* event);
  void MoveOnSurfaceUnder(QWidget* widget);
  // Reports an event to the front door through the guard.
  void Report(const std::function<void(TFrontDoor&)>& report);
  void FitToCaption(class QLabel* label);
  void HoverOnFocus(QWidget* widget, TControl& control, FocusBy by);
  // What a screen reader hears besides the name: the group, the hint, and
  // what the focus shows (the price).
  QString Described(const TWidgetSpec& row, const QStringList& shown) const;
  bool PressesByKey(QWidget* widget) const;
  // A text the player reads by Tab (the chat): it takes the focus as a
  // link does, though nothing presses it.
  bool ReadByTab(const QWidget* widget) const;

  const TFormSpec* table_;
  TWindow* model_;
  Guard guard_;
  TFrontDoor* door_;
  QStatusBar* status_ = nullptr;
  QHash<QString, QWidget*> byName_;
  QHash<const QWidget*, TControl*> controlOf_;
  QHash<const TControl*, QWidget*> widgetOf_;
  QHash<const TControl*, const TWidgetSpec*> specOf_;
  QHash<const QWidget*, const TWidgetSpec*> rowOf_;
  // The controls whose captions a hover has changed when it ran for the
  // keyboard focus (a shop's price): what the focused control shows.
  QList<const TControl*> shownOnFocus_;
  bool focusHover_ = false;
  // Labels that size themselves to their caption, with the place and size
  // the table gives them: they grow from there, never shrink below it.
  QHash<const QWidget*, QRect> fitted_;
  QWidget* pressed_ = nullptr;
  class QFocusFrame* focusFrame_ = nullptr;
  int visibilityListener_ = 0;
  bool dialog_ = false;
  std::array<class TNotice*, 4> notices_{};  // taken in turn
  size_t nextNotice_ = 0;
  // What of the model's changes a screen reader is told.
  std::unique_ptr<TAnnouncements> announcements_;
  bool settling_ = false;  // what came into sight is to be told
  std::function<void()> readFigures_;
};

// What keeps a table from binding to its window's model: a control of the
// model that no row shows, or a row the player can press or type into (a
// button, a frame mark, a spin edit) that no control of the model backs.
// Empty when the two fit; a view of a window that does not fit is refused.
QStringList BindingProblems(const TFormSpec& spec, const TWindow& model);

// The toolkit's key as the game's key code, or 0 for keys the game ignores.
KeyCode GameKey(const class QKeyEvent& event);
