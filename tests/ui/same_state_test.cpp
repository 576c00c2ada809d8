// One sequence of the player's events, played through the Qt screen
// (offscreen) and through the headless driver, leaves one and the same game:
// every field of the state and every property of every control compared.
// Both screens report their input to the same front door, so they cannot
// disagree on what an event does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFocusEvent>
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
#include "model/registry.h"
#include "sim/command_source.h"
#include "sim/scenario_runner.h"
#include "sim/script_text.h"
#include "support/silent_media.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

namespace {

// No time passes: the events alone make the difference.
const char* const kEvents[] = {
    "set GameState.Money 50000",
    "move frmMain.BitBtn3",
    "click frmMain.BitBtn1",
    "move frmHard.Button3",
    "set RandomState.H 0",
    "set RandomState.L 2",
    "click frmHard.Button25",  // defective: the dialog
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
    "click frmMain.BitBtn3",  // the disco and its box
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

// The events as a scenario, with the game's dump taken once they have run.
class TEventsThenDump : public ICommandSource {
 public:
  explicit TEventsThenDump(TScenarioRunner*& runner) : runner_(runner) {}
  bool Next(std::vector<TToken>& tokens) override {
    if (next_ == std::size(kEvents)) {
      if (runner_ && runner_->Game()) dump = Dump(*runner_->Game());
      return false;
    }
    tokens = Tokenize(kEvents[next_++]);
    return true;
  }
  size_t Line() const override { return next_; }
  TDump dump;

 private:
  TScenarioRunner*& runner_;
  size_t next_ = 0;
};

TDump ThroughTheDriver() {
  TScenarioRunner* runner = nullptr;
  TEventsThenDump source(runner);
  std::ostringstream out, err;
  TScenarioRunner run("events", source, out, err);
  runner = &run;
  const TScenarioResult result = run.Run();
  EXPECT_FALSE(result.error) << err.str();
  return source.dump;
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

  TDump Play() {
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
    return Dump(game_.Game());
  }

 private:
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

TEST(SameState, OneSequenceOfEventsGivesOneGameOnTheScreenAndInTheDriver) {
  const TDump driver = ThroughTheDriver();
  ASSERT_FALSE(driver.empty());
  const TDump screen = TThroughTheScreen().Play();
  ASSERT_EQ(screen.size(), driver.size());
  int differences = 0;
  for (const auto& [path, value] : driver) {
    const auto it = screen.find(path);
    if (it == screen.end() || it->second != value) {
      ADD_FAILURE() << path << ": driver " << value << ", screen "
                    << (it == screen.end() ? "(none)" : it->second);
      if (++differences == 20) break;
    }
  }
  // The sequence did something worth comparing.
  EXPECT_NE(driver.at("GameState.Money"), "50000");
}

}  // namespace
