#pragma once
// The soak test's source of commands: each time the runner asks, it looks at
// the running game and makes up one event the player could give right now
// (an answer to the box in front, a click, press, key or pointer move on a
// usable control of a window that takes events, a wait, a save, a load, a new
// game), and before that checks what must hold whatever the player did.
//
// A broken rule stops the run with a TScriptError, which the runner reports
// at the event's number. Once the program has been asked to end, or the
// events are used up, the source closes whatever is still open and ends the
// run; the soak then starts a fresh program while events remain.
#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/registry.h"
#include "scenario/command_source.h"

class TScenarioRunner;
class TGame;
class TScriptedPlatform;
class TWindow;
class TControl;
struct TOpenModal;

// A small generator of our own: the same seed gives the same events with any
// standard library.
class TSoakRandom {
 public:
  explicit TSoakRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // 0 <= result < bound.
  uint64_t Below(uint64_t bound) { return bound ? Next() % bound : 0; }
  // Whether an event of this many chances in a million happens.
  bool PerMillion(uint64_t chances) { return Below(1000000) < chances; }

 private:
  uint64_t state_;
};

class TSoakCommands : public ICommandSource {
 public:
  TSoakCommands(uint64_t seed, int64_t events);

  // The run the next commands are for; call before each TScenarioRunner::Run.
  // The rules are checked at every ask, the last one included, which ends
  // the run.
  void Attach(TScenarioRunner& runner);

  bool Next(std::vector<TToken>& tokens) override;
  // The number of the event given last, from 1.
  size_t Line() const override { return static_cast<size_t>(events_); }

  bool Done() const { return events_ >= limit_; }
  int64_t Events() const { return events_; }
  int64_t Programs() const { return programs_; }
  // The events given last, oldest first, as scenario lines with their numbers.
  std::vector<std::string> Recent() const;
  // Every command of the current program goes to this file as a scenario
  // that replays it; the file starts again with each fresh program.
  void TraceTo(const std::string& path) { tracePath_ = path; }

 private:
  struct TPick {
    TControl* control;
    int weight;
  };

  void CheckInvariants();
  [[noreturn]] void Broken(const std::string& rule) const;

  // One event for the state the game is in.
  void Choose(std::vector<TToken>& t);
  // Closes what is open in front, or ends the run.
  bool WindDown(std::vector<TToken>& t);
  void Answer(const TOpenModal& box, std::vector<TToken>& t);
  void EventOn(const std::vector<TWindow*>& windows, TWindow* modal, std::vector<TToken>& t);
  TControl* PickWeighted(const std::vector<TPick>& picks);
  void Wait(std::vector<TToken>& t);
  void FileEvent(std::vector<TToken>& t);
  std::string EquippedSave();
  void Give(std::vector<TToken>& tokens, std::vector<TToken> command);

  TSoakRandom random_;
  int64_t limit_;
  int64_t events_ = 0;
  int64_t programs_ = 0;
  TScenarioRunner* runner_ = nullptr;
  TGame* game_ = nullptr;  // of the run, once it has started
  TScriptedPlatform* platform_ = nullptr;
  bool firstOfRun_ = false;
  // A player who clicks one control again and again, boxes or not.
  TControl* burstControl_ = nullptr;
  int burstLeft_ = 0;

  // The memory cap holds after a refresh: a wait that has come back without
  // the game asking for anything meanwhile, and in which the refresh clock
  // fired, ends with a whole refresh. (An ask with more modals open than at
  // the wait comes from inside it, where a refresh may still be under way.)
  int64_t asks_ = 0;
  int64_t waitAsk_ = -1;
  size_t waitDepth_ = 0;
  int32_t waitRefreshes_ = 0;

  std::set<std::string> diskTexts_, processorTexts_, systemTexts_;
  std::vector<std::pair<TPropertyRef, TPropertyRef>> languageFlags_;  // flag, label

  std::deque<std::pair<int64_t, std::vector<TToken>>> recent_;
  std::string tracePath_;
  std::unique_ptr<std::ofstream> trace_;
};

// One scenario line for these tokens.
std::string CommandLine(const std::vector<TToken>& tokens);
