#include "sim/scenario_runner.h"

#include <utility>

TScenarioRunner::TScenarioRunner(const std::string& name, std::string text, std::ostream& out,
                                 std::ostream& err)
    : file_(std::make_unique<TFileCommands>(std::move(text))),
      player_(name, *file_, side_, out, err) {}

TScenarioRunner::TScenarioRunner(const std::string& name, ICommandSource& source, std::ostream& out,
                                 std::ostream& err)
    : player_(name, source, side_, out, err) {}

TScenarioRunner::~TScenarioRunner() = default;
