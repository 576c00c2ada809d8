// How fast the game library runs on its own: a game on the headless driver's
// scripted platform waits through hours of virtual time with every clock
// running, and the clock list's wakes are counted against the time it took.
//
//   kvarnus-headless-wakes [HOURS [RUNS]]     (defaults 100 and 3)
//
// Every run starts a fresh game. The mood is set so high that it never runs
// out; the antivirus scan is started again whenever it finishes, so that its
// clock keeps running too. The one clock left off is the five-minute virus
// clock, which only an infection starts and which ends the game. The windows'
// own timers (About title, bank display) run as in the headless driver.
// Prints one line per run and the median as "headless wakes per second: N",
// counted on the process's CPU time (steady however busy the machine is); the
// wall-clock rate follows on its own line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "app/game.h"
#include "desktop/desktop.h"
#include "model/frm_main.h"
#include "sim/scripted_platform.h"
#include "sim/virtual_start.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

struct TRunResult {
  long long wakes = 0;
  double cpuSeconds = 0;
  double wallSeconds = 0;
  int boxes = 0;
};

TRunResult RunOnce(int hours) {
  TScriptedPlatform platform;
  TRunResult result;
  TGame* running = nullptr;  // once the start-up is over
  // Nothing here should open a box or a modal window; if something does, it
  // is answered at once (Yes, OK, closed) and counted.
  platform.SetNestedLoop([&](const std::function<bool()>& done) {
    while (!done()) {
      ++result.boxes;
      if (TOpenModal* box = platform.TopBox()) {
        box->yes = true;
        box->closed = true;
      } else if (TWindow* window = running ? running->Modals.TopModalWindow() : nullptr) {
        window->SetVisible(false);
      } else {
        throw std::runtime_error("a modal loop with nothing to close");
      }
    }
  });
  std::unique_ptr<TGame> program = StartOnVirtualTime(platform);
  TGame& game = *program;
  running = &game;
  game.GameState.Mood = 1000000000;

  TfrmMain& main = *game.frmMain;
  const TClock& everyWake = main.Timers.Randomeze;  // interval 1: fires at every wake
  constexpr int64_t kStepMs = 60 * 1000;
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  for (int64_t passed = 0; passed < hours * 3600LL * 1000; passed += kStepMs) {
    if (!main.Timers.Virus.Enabled()) desktop::Image17Click(game);
    const int32_t before = everyWake.FireCount();
    platform.Wait(kStepMs);
    result.wakes += everyWake.FireCount() - before;
  }
  result.cpuSeconds = CpuSeconds() - cpuStart;
  result.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (platform.Terminated()) throw std::runtime_error("the game ended during the run");
  return result;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int hours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  std::vector<double> cpuRates, wallRates;
  try {
    for (int i = 0; i < runs; ++i) {
      const TRunResult r = RunOnce(hours);
      cpuRates.push_back(r.wakes / r.cpuSeconds);
      wallRates.push_back(r.wakes / r.wallSeconds);
      std::printf("headless run %d: %d h virtual, %lld wakes, %.3f s CPU, %.3f s wall%s\n", i + 1,
                  hours, r.wakes, r.cpuSeconds, r.wallSeconds,
                  r.boxes ? " (boxes were answered: the run is not idle)" : "");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "headless run failed: %s\n", e.what());
    return 1;
  }
  std::printf("headless wakes per second: %.0f\n", Median(cpuRates));
  std::printf("headless wakes per wall-clock second: %.0f\n", Median(wallRates));
  return 0;
}
