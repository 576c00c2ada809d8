// One sequence of the player's events, played through the Qt screen
// (offscreen) and through the headless driver, leaves one and the same game:
// every field of the state and every property of every control compared, and
// every control's view as the driver reads it from the game against what the
// Qt widgets show. Both screens report their input to the same front door
// and draw the same view, so they cannot disagree on what an event does or
// on what it shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/window_timer.h"
#include "input/control_view.h"
#include "model/registry.h"
#include "scenario/command_source.h"
#include "scenario/script_text.h"
#include "sim/scenario_runner.h"
#include "support/silent_media.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"
#include "ui/widgets.h"

namespace {

// No time passes: the events alone make the difference.
const char* const kEvents[] = {
    "set GameState.Money 50000",
    "move frmMain.BitBtn3",
    "click frmMain.BitBtn1",
    "move frmHard.Button3",
    "set RandomState.H 0",
    "set RandomState.L 2",
    "click frmHard.Button25",     // defective: the dialog
    "keydown BRC.Button2 Enter",  // "&Cancel" has the focus
    "set RandomState.H 0",
    "set RandomState.L 1",
    "click frmHard.Button9",  // sound
    "move frmHard.Panel1",
    "set RandomState.H 0",
    "set RandomState.L 1",
    "click frmHard.Button30",
    "focus frmHard.Button5",
    "keydown frmHard.Button33 Enter",  // the shop's "&Ok"
    "click frmMain.BitBtn3",           // the disco and its box
    "ok",
};

using TDump = std::map<std::string, std::string>;

TDump Dump(TGameModel& game) {
  TDump dump;
  ForEachPath(game, [&](const std::string& path) {
    const auto ref = ResolvePath(game, path);
    dump[path] = FormatValue(ref->type, ref->get());
  });
  return dump;
}

// What a screen can be seen to show of a control of that kind, in words: the
// text where it draws one, the colour of its text, shown, enabled, the focus,
// the press, the role and the name a screen reader hears, the cursor, the
// hint, the place, the gauge's bar and the entry's value. (What a focus
// showed, the description, is the screen's own.)
std::string Seen(const TControlView& v, WidgetKind kind) {
  std::ostringstream out;
  const bool text = kind == WidgetKind::Label || kind == WidgetKind::Mark ||
                    kind == WidgetKind::Panel || kind == WidgetKind::Button ||
                    kind == WidgetKind::PictureButton;
  if (text) out << "text «" << v.text << "» color " << std::hex << v.color << std::dec << " ";
  out << (v.shown ? "shown" : "hidden") << (v.enabled ? " enabled" : " disabled")
      << (v.takesFocus ? " focus" : "") << " press " << PressWayName(v.press) << " role "
      << SpokenRoleName(v.role);
  if (v.spoken) out << " name «" << v.spokenName << "»";
  out << " cursor " << CursorName(v.cursor) << " hint «" << v.hint << "» top " << v.top;
  if (kind != WidgetKind::Label) out << " left " << v.left;  // labels grow to their caption
  if (kind == WidgetKind::Gauge || kind == WidgetKind::ProgressBar) out << " at " << v.position;
  if (kind == WidgetKind::SpinEdit) out << " value " << v.value;
  return out.str();
}

// Every control of every window, as the game's view has it.
TDump Views(TGameModel& game) {
  TDump views;
  for (const TGameModel::TWindowEntry& entry : game.WindowEntries())
    for (const TWidgetSpec& row : entry.table().widgets)
      if (const TControl* c = entry.window->Find(row.name))
        views[entry.window->Name() + "." + row.name] =
            Seen(ViewOf(entry.table(), row, c), row.kind);
  return views;
}

SpokenRole RoleSeen(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button: return SpokenRole::Button;
    case QAccessible::Link: return SpokenRole::Link;
    case QAccessible::Graphic: return SpokenRole::Picture;
    case QAccessible::Pane: return SpokenRole::Pane;
    case QAccessible::ProgressBar: return SpokenRole::ProgressBar;
    case QAccessible::SpinBox: return SpokenRole::Entry;
    case QAccessible::StatusBar: return SpokenRole::StatusBar;
    default: return SpokenRole::Text;
  }
}

Cursor CursorSeen(const QWidget& w) {
  if (!w.testAttribute(Qt::WA_SetCursor)) return Cursor::Arrow;
  switch (w.cursor().shape()) {
    case Qt::PointingHandCursor: return Cursor::Hand;
    case Qt::WhatsThisCursor: return Cursor::Help;
    default: return Cursor::Arrow;
  }
}

// The view read back from the widget the Qt screen drew for the row.
TControlView ShownBy(const TFormView& view, const QWidget& w, const TWidgetSpec& row) {
  TControlView v;
  if (auto* label = qobject_cast<const QLabel*>(&w)) v.text = label->text().toStdString();
  if (auto* button = qobject_cast<const QAbstractButton*>(&w))
    v.text = button->text().toStdString();
  // The colour it is given; a disabled control draws it greyed.
  v.color = w.palette().color(QPalette::Active, QPalette::WindowText).rgb() & 0xFFFFFF;
  v.shown = !w.isHidden();
  v.enabled = !w.testAttribute(Qt::WA_ForceDisabled);
  v.takesFocus = w.focusPolicy() != Qt::NoFocus;
  // Pressed as a screen reader finds it: a text read by Tab takes the focus
  // too, but offers no press.
  QAccessibleInterface* said = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&w));
  QAccessibleActionInterface* actions = said ? said->actionInterface() : nullptr;
  const bool pressed =
      actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
  v.press = qobject_cast<const QAbstractButton*>(&w)             ? PressWay::Button
            : pressed && dynamic_cast<const TPictureWidget*>(&w) ? PressWay::Picture
            : pressed                                            ? PressWay::Link
                                                                 : PressWay::None;
  v.role = said ? RoleSeen(said->role()) : SpokenRole::Text;
  v.spoken = !row.decoration && !view.FoldedIntoItsFigure(&w);
  if (v.spoken) v.spokenName = w.accessibleName().toStdString();
  v.cursor = CursorSeen(w);
  v.hint = w.statusTip().toStdString();
  v.left = w.x();
  v.top = w.y();
  if (auto* gauge = dynamic_cast<const TGaugeWidget*>(&w)) v.position = gauge->Progress();
  if (auto* entry = dynamic_cast<const TPercentEdit*>(&w)) v.value = entry->value();
  return v;
}

// The events as a scenario, with the game's dump taken once they have run.
class TEventsThenDump : public ICommandSource {
 public:
  explicit TEventsThenDump(TScenarioRunner*& runner) : runner_(runner) {}
  bool Next(std::vector<TToken>& tokens) override {
    if (next_ == std::size(kEvents)) {
      if (runner_ && runner_->Game()) {
        dump = Dump(*runner_->Game());
        views = Views(*runner_->Game());
      }
      return false;
    }
    tokens = Tokenize(kEvents[next_++]);
    return true;
  }
  size_t Line() const override { return next_; }
  TDump dump;
  TDump views;

 private:
  TScenarioRunner*& runner_;
  size_t next_ = 0;
};

struct TPlayed {
  TDump state;
  TDump views;
};

TPlayed ThroughTheDriver() {
  TScenarioRunner* runner = nullptr;
  TEventsThenDump source(runner);
  std::ostringstream out, err;
  TScenarioRunner run("events", source, out, err);
  runner = &run;
  const TScenarioResult result = run.Run();
  EXPECT_FALSE(result.error) << err.str();
  return {source.dump, source.views};
}

// The same events as the toolkit delivers them to the widgets.
class TThroughTheScreen {
 public:
  TThroughTheScreen() {
    game_.Start(/*withSplash=*/false);
    game_.Platform().StopClocks();  // no wake: no time passes here either
    // The windows' own timers would run on the screen's real clock before
    // each event; they stand still as on the driver's.
    for (const auto& [window, timer] : game_.Game().WindowTimers()) timer->SetEnabled(false);
  }

  TPlayed Play() {
    QEventLoop done;
    // Each event runs from a timer of its own with the next one already
    // queued, so that an event that opens a modal loop finds the next one
    // inside it, as a player's would be.
    std::function<void(size_t)> step = [&](size_t i) {
      if (i == std::size(kEvents)) return done.quit();
      QTimer::singleShot(0, [&step, i] { step(i + 1); });
      Deliver(Tokenize(kEvents[i]));
    };
    QTimer::singleShot(0, [&step] { step(0); });
    done.exec();
    return {Dump(game_.Game()), Views()};
  }

 private:
  // What the widgets of every window show.
  TDump Views() {
    TDump views;
    for (const TGameModel::TWindowEntry& entry : game_.Game().WindowEntries()) {
      const TFormView* view = game_.View(QString::fromStdString(entry.window->Name()));
      for (const TWidgetSpec& row : entry.table().widgets)
        if (entry.window->Find(row.name))
          if (const QWidget* w = view ? view->Widget(QString::fromUtf8(row.name)) : nullptr)
            views[entry.window->Name() + "." + row.name] = Seen(ShownBy(*view, *w, row), row.kind);
    }
    return views;
  }

  QWidget* WidgetOf(const std::string& path) {
    const size_t dot = path.find('.');
    TFormView* view = game_.View(QString::fromStdString(path.substr(0, dot)));
    return view ? view->Widget(QString::fromStdString(path.substr(dot + 1))) : nullptr;
  }

  void Deliver(const std::vector<TToken>& t) {
    const std::string& command = t[0].text;
    if (command == "set") {
      TGame& game = game_.Game();
      const auto ref = ResolvePath(game, t[1].text);
      ref->set(*ParseValue(ref->type, t[2]));
      return;
    }
    if (command == "ok") {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
          return box->button(QMessageBox::Ok)->click();
      ADD_FAILURE() << "no box to answer";
      return;
    }
    QWidget* widget = WidgetOf(t[1].text);
    ASSERT_NE(widget, nullptr) << t[1].text;
    if (command == "click") {
      QTest::mouseClick(widget, Qt::LeftButton);
    } else if (command == "move") {
      QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(widget, &move);
    } else if (command == "focus") {
      QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
      QApplication::sendEvent(widget, &focusIn);
    } else if (command == "keydown" && t[2].text == "Enter") {
      QTest::keyPress(widget, Qt::Key_Return);
    } else {
      ADD_FAILURE() << "no way to deliver: " << command;
    }
  }

  TQtGame game_{std::make_unique<TSilentMedia>()};
};

// The differences between two dumps, at most 20 of them, as failures.
void ExpectSame(const TDump& driver, const TDump& screen) {
  EXPECT_EQ(screen.size(), driver.size());
  int differences = 0;
  for (const auto& [path, value] : driver) {
    const auto it = screen.find(path);
    if (it == screen.end() || it->second != value) {
      ADD_FAILURE() << path << ":\n  driver " << value << "\n  screen "
                    << (it == screen.end() ? "(none)" : it->second);
      if (++differences == 20) break;
    }
  }
}

TEST(SameState, OneSequenceOfEventsGivesOneGameOnTheScreenAndInTheDriver) {
  const TPlayed driver = ThroughTheDriver();
  ASSERT_FALSE(driver.state.empty());
  const TPlayed screen = TThroughTheScreen().Play();
  ASSERT_EQ(screen.state.size(), driver.state.size());
  ExpectSame(driver.state, screen.state);
  // The sequence did something worth comparing.
  EXPECT_NE(driver.state.at("GameState.Money"), "50000");
  // Every control shows on the screen what the game's view says it shows.
  ASSERT_FALSE(driver.views.empty());
  ExpectSame(driver.views, screen.views);
}

}  // namespace
