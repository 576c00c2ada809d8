// kvarnus-sim FILE...: plays scenario files against the game without a window
// toolkit and reports "N passed, M failed". Exit status 0 when every expect
// held, 1 when one failed, 2 when a file could not be run.
#include <iostream>
#include <string>
#include <vector>

#include "scenario/scenario_file.h"
#include "sim/scenario_runner.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: kvarnus-sim FILE...\n";
    return 2;
  }
  int passed = 0, failed = 0;
  bool error = false;
  for (int i = 1; i < argc; ++i) {
    TScenarioFile file = ReadScenarioFile(argv[i]);
    if (!file.error.empty()) {
      std::cerr << Shortened(argv[i]) << ":0: error: " << file.error << "\n";
      error = true;
      continue;
    }
    TScenarioResult r = TScenarioRunner(argv[i], std::move(file.text), std::cout, std::cerr).Run();
    passed += r.passed;
    failed += r.failed;
    error = error || r.error;
  }
  std::cout.flush();
  std::cout << passed << " passed, " << failed << " failed" << std::endl;
  return error ? 2 : failed > 0 ? 1 : 0;
}
