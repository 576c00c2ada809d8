// kvarnus-driver-views FILE: plays the scenario file through the headless
// driver and prints every control's view of every window (sim/views_json.h)
// as the game holds it once the file's last line has run. Exit status 0, or
// 2 where the file could not be played.
#include <iostream>
#include <sstream>
#include <string>

#include "app/game.h"
#include "scenario/scenario_file.h"
#include "sim/scenario_runner.h"
#include "sim/views_json.h"

namespace {

// The file's lines, and the views read where they end, the program still
// running.
class TLinesThenViews : public ICommandSource {
 public:
  TLinesThenViews(std::string text, TScenarioRunner*& runner)
      : lines_(std::move(text)), runner_(runner) {}
  bool Next(std::vector<TToken>& tokens) override {
    if (lines_.Next(tokens)) return true;
    if (runner_ && runner_->Game()) views = ViewsJson(*runner_->Game());
    return false;
  }
  size_t Line() const override { return lines_.Line(); }
  std::string views;

 private:
  TFileCommands lines_;
  TScenarioRunner*& runner_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kvarnus-driver-views FILE\n";
    return 2;
  }
  TScenarioFile file = ReadScenarioFile(argv[1]);
  if (!file.error.empty()) {
    std::cerr << argv[1] << ":0: error: " << file.error << "\n";
    return 2;
  }
  TScenarioRunner* runner = nullptr;
  TLinesThenViews source(std::move(file.text), runner);
  std::ostringstream out;
  TScenarioRunner run(argv[1], source, out, std::cerr);
  runner = &run;
  const TScenarioResult result = run.Run();
  std::cerr << out.str();
  if (result.error || source.views.empty()) return 2;
  std::cout << source.views << "\n";
  return 0;
}
