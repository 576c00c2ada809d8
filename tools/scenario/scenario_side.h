#pragma once
// Where a scenario file plays: what its commands do to the running program and
// what its expect lines read. The headless driver's side talks to the front
// door and the scripted platform; the page's side sends real DOM events and
// reads what the page shows. The interpreter (ScenarioPlayer) is the same.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/control.h"

class TGame;
class TWindow;
class TControl;

// A reading of the game, and of the screen where it shows the same thing
// otherwise (nullopt: the side shows nothing of it, or shows the game's).
struct TReading {
  std::string game;
  std::optional<std::string> shown;
};

// The topmost open box, as the side shows it.
struct TBoxReading {
  std::string kind;  // plain, warning, question, error
  std::string text;  // the text in the file's notation, quoted
};

class IScenarioSide {
 public:
  // Runs the next command; false when there is none. Throws TScriptError when
  // the file stops.
  using Step = std::function<bool()>;
  virtual ~IScenarioSide() = default;

  // Starts the program and plays it: step runs whenever the game waits for
  // the player, at the top level and inside every modal window and box,
  // until it returns false.
  virtual void Play(bool musicMissing, const Step& step) = 0;
  // The running program; valid from the first step on.
  virtual TGame& Game() = 0;
  virtual int64_t NowMs() = 0;
  virtual bool Terminated() = 0;
  // A modal window or box is open, or a loop of one still runs.
  virtual bool ModalOpen() = 0;

  // Each event stops the file (TScriptError) when it is not delivered.
  virtual void Click(TWindow& window, TControl& control, bool right) = 0;
  // control null: the window's own surface.
  virtual void Move(TWindow& window, TControl* control) = 0;
  // A touch, as a phone's screen reports a tap (TFrontDoor::Tap).
  virtual void Tap(TWindow& window, TControl& control) = 0;
  virtual void Key(TWindow& window, TControl& control, KeyCode key, bool down) = 0;
  virtual void Focus(TWindow& window, TControl& control) = 0;
  virtual void Type(TWindow& window, TControl& control, const std::string& text) = 0;
  virtual void Close(TWindow& window) = 0;
  // "ok", "yes" or "no" on the topmost box.
  virtual void Answer(const std::string& button) = 0;
  virtual void Wait(int64_t ms) = 0;
  virtual void MusicMissing() = 0;

  virtual TReading Program() = 0;  // "terminated" or "running"
  virtual std::optional<TBoxReading> TopBox() = 0;
  virtual TReading TopModal() = 0;  // the window's name or "none"
  // What the screen shows of a path that the game holds, in the file's
  // notation; nullopt where it shows nothing of it. Throws TScriptError where
  // the screen ought to show it and does not.
  virtual std::optional<std::string> Shown(const std::string& path) = 0;
  // The open windows and boxes, for a dump ("box \"TEXT\"", "window NAME").
  virtual std::vector<std::string> OpenModals() = 0;
};
