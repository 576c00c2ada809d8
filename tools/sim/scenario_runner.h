#pragma once
// Plays one scenario file, or any other source of commands, against a fresh
// game on virtual time.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/front_door.h"
#include "sim/command_source.h"
#include "sim/script_text.h"

class TGame;
class TScriptedPlatform;
class TWindow;
class TControl;

struct TScenarioResult {
  int passed = 0;
  int failed = 0;
  bool error = false;  // the file could not be run to its end
};

class TScenarioRunner {
 public:
  // name is how failures refer to the file (printed as Shortened prints a
  // name); text is the file's whole text.
  TScenarioRunner(const std::string& name, std::string text, std::ostream& out,
                  std::ostream& err);
  // Commands from elsewhere; the source must outlive the runner.
  TScenarioRunner(const std::string& name, ICommandSource& source, std::ostream& out,
                  std::ostream& err);
  ~TScenarioRunner();

  // Runs in a fresh temporary working directory, removed afterwards.
  TScenarioResult Run();

  // The running program, for a source that looks at it before it answers;
  // null before the program has started and after the run.
  TGame* Game() const { return game_.get(); }
  TScriptedPlatform* Platform() const { return platform_.get(); }

 private:
  void StartProgram(bool musicMissing);
  void RunUntil(const std::function<bool()>& done);
  bool NextCommand(std::vector<TToken>& tokens);
  void Execute(const std::vector<TToken>& t);

  void Click(const std::vector<TToken>& t);
  void Move(const std::vector<TToken>& t);
  void Key(const std::vector<TToken>& t, bool down);
  void Type(const std::vector<TToken>& t);
  void Focus(const std::vector<TToken>& t);
  void Answer(const std::string& button);
  void Set(const std::vector<TToken>& t);
  void File(const std::vector<TToken>& t);
  void Expect(const std::vector<TToken>& t);
  void Dump();

  TWindow& WindowArg(const std::string& name);
  TControl& ControlArg(const std::string& path, TWindow** window);
  // Stops the file when the front door did not deliver the event, with the
  // refusal in words naming the control (null: the window).
  void Deliver(Refusal refusal, const TWindow& window, const TControl* control);
  void Check(const std::string& path, const std::string& expected, const std::string& got);
  [[noreturn]] void Fail(const std::string& message);

  std::string name_;  // the name as the output lines print it
  std::unique_ptr<TFileCommands> file_;  // when the runner reads a file's text
  ICommandSource& source_;
  std::optional<std::vector<TToken>> pending_;  // read ahead, not yet run
  std::ostream& out_;
  std::ostream& err_;
  TScenarioResult result_;
  std::unique_ptr<TScriptedPlatform> platform_;
  std::unique_ptr<TGame> game_;
};
