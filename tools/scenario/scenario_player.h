#pragma once
// The scenario language's interpreter: plays one scenario file, or any other
// source of commands, on one side (the headless driver's or the page's), and
// prints what the file's checks found.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenario/command_source.h"
#include "scenario/scenario_side.h"
#include "scenario/script_text.h"

class TWindow;
class TControl;

struct TScenarioResult {
  int passed = 0;
  int failed = 0;
  bool error = false;  // the file could not be run to its end
};

class TScenarioPlayer {
 public:
  // name is how failures refer to the file (printed as Shortened prints a
  // name). The source and the side must outlive the player.
  TScenarioPlayer(const std::string& name, ICommandSource& source, IScenarioSide& side,
                  std::ostream& out, std::ostream& err);

  // Runs in a fresh temporary working directory, removed afterwards.
  TScenarioResult Run();
  // What the checks found so far.
  const TScenarioResult& Result() const { return result_; }

 private:
  bool Step();
  bool NextCommand(std::vector<TToken>& tokens);
  void Execute(const std::vector<TToken>& t);

  void Click(const std::vector<TToken>& t);
  void Move(const std::vector<TToken>& t);
  void Tap(const std::vector<TToken>& t);
  void Key(const std::vector<TToken>& t, bool down);
  void Type(const std::vector<TToken>& t);
  void Focus(const std::vector<TToken>& t);
  void Set(const std::vector<TToken>& t);
  void File(const std::vector<TToken>& t);
  void Expect(const std::vector<TToken>& t);
  void ExpectFile(const std::vector<TToken>& t);
  void Dump();

  TWindow& WindowArg(const std::string& name);
  TControl& ControlArg(const std::string& path, TWindow** window);
  void Check(const std::string& path, const std::string& expected, const std::string& got);
  // Where the screen shows something else than the game holds, the line
  // says so.
  void Check(const std::string& path, const std::string& expected, const TReading& got);

  std::string name_;  // the name as the output lines print it
  ICommandSource& source_;
  IScenarioSide& side_;
  std::optional<std::vector<TToken>> pending_;  // read ahead, not yet run
  std::ostream& out_;
  std::ostream& err_;
  TScenarioResult result_;
};
