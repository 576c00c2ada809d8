#pragma once
// Plays one scenario file, or any other source of commands, against a fresh
// game on virtual time: the scenario interpreter on the headless driver's
// side.
#include <iosfwd>
#include <memory>
#include <string>

#include "scenario/command_source.h"
#include "scenario/scenario_player.h"
#include "sim/driver_side.h"

class TGame;
class TScriptedPlatform;

class TScenarioRunner {
 public:
  // name is how failures refer to the file (printed as Shortened prints a
  // name); text is the file's whole text.
  TScenarioRunner(const std::string& name, std::string text, std::ostream& out, std::ostream& err);
  // Commands from elsewhere; the source must outlive the runner.
  TScenarioRunner(const std::string& name, ICommandSource& source, std::ostream& out,
                  std::ostream& err);
  ~TScenarioRunner();

  // Runs in a fresh temporary working directory, removed afterwards.
  TScenarioResult Run() { return player_.Run(); }

  // The running program, for a source that looks at it before it answers;
  // null before the program has started and after the run.
  TGame* Game() const { return side_.RunningGame(); }
  TScriptedPlatform* Platform() const { return side_.Platform(); }

 private:
  std::unique_ptr<TFileCommands> file_;  // when the runner reads a file's text
  TDriverSide side_;
  TScenarioPlayer player_;
};
