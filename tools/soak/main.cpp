// kvarnus-soak: plays random events against the game through the headless
// driver, checking after each one what must always hold.
//
//   SOAK_EVENTS  how many events (1000000)
//   SOAK_SEED    the generator's seed (1); the same seed gives the same run
//   SOAK_TRACE   a file that receives the current program's commands as a
//                scenario, so that a failing program can be replayed with
//                kvarnus-sim
//
// The last line is "soak: N events, M failures"; exit status 1 on a failure.
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "sim/scenario_runner.h"
#include "soak/soak_commands.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define KVARNUS_SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KVARNUS_SOAK_SANITIZED 1
#endif
#ifdef KVARNUS_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int kMaxFailures = 10;

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (*end != '\0') {
    std::fprintf(stderr, "soak: %s must be a whole number: %s\n", name, text);
    std::exit(2);
  }
  return v;
}

const TSoakCommands* gCommands = nullptr;
uint64_t gSeed = 0;
int gFailures = 0;

void PrintRecent(FILE* to) {
  std::fprintf(to, "soak: seed %" PRIu64 "; the last events:\n", gSeed);
  for (const std::string& line : gCommands->Recent()) std::fprintf(to, "  %s\n", line.c_str());
  std::fprintf(to,
               "soak: replay with SOAK_SEED=%" PRIu64 " SOAK_EVENTS=%" PRId64
               " SOAK_TRACE=FILE to get the failing program as a scenario\n",
               gSeed, gCommands->Events());
}

// A sanitizer ends the process at once: say where before it does. The
// address sanitizer calls back; the undefined-behaviour one, which has a
// runtime of its own under g++, aborts (UBSAN_OPTIONS=abort_on_error=1).
void OnDeath() {
  static bool once = false;
  if (once) return;
  once = true;
  std::fflush(stdout);
  std::fprintf(stderr, "soak: the process stops at event %" PRId64 "\n", gCommands->Events());
  PrintRecent(stderr);
  std::printf("soak: %" PRId64 " events, %d failures\n", gCommands->Events(), gFailures + 1);
  std::fflush(stdout);
}

void OnAbort(int) {
  OnDeath();
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
}

}  // namespace

int main() {
  const uint64_t events = EnvNumber("SOAK_EVENTS", 1000000);
  gSeed = EnvNumber("SOAK_SEED", 1);
  TSoakCommands commands(gSeed, static_cast<int64_t>(events));
  if (const char* trace = std::getenv("SOAK_TRACE"); trace && *trace) commands.TraceTo(trace);
  gCommands = &commands;
#ifdef KVARNUS_SOAK_SANITIZED
  __sanitizer_set_death_callback(OnDeath);
#endif
  std::signal(SIGABRT, OnAbort);

  std::printf("soak: seed %" PRIu64 ", %" PRIu64 " events\n", gSeed, events);
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  int64_t nextReport = 100000;
  int& failures = gFailures;
  while (!commands.Done() && failures < kMaxFailures) {
    std::ostringstream errors;
    TScenarioRunner runner("soak", commands, std::cout, errors);
    commands.Attach(runner);
    const TScenarioResult result = runner.Run();
    std::string problem = errors.str();
    if (problem.empty() && result.error) problem = "the run stopped without a message\n";
    if (problem.empty() && result.failed > 0) problem = "an expectation failed\n";
    if (!problem.empty()) {
      ++failures;
      std::fflush(stdout);
      std::fprintf(stderr, "%s", problem.c_str());
      PrintRecent(stderr);
    }
    if (commands.Events() >= nextReport) {
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("soak: %" PRId64 " events, %" PRId64 " programs, %.0f s\n", commands.Events(),
                  commands.Programs(), seconds);
      std::fflush(stdout);
      while (nextReport <= commands.Events()) nextReport += 100000;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: %" PRId64 " programs in %.1f s\n", commands.Programs(), seconds);
  std::printf("soak: %" PRId64 " events, %d failures\n", commands.Events(), failures);
  return failures > 0 ? 1 : 0;
}
