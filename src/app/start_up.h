#pragma once
// The program's start-up, the one sequence the screen, the headless driver,
// the benchmarks and the fuzz target all run:
//   1. a fresh game: the state at its start values, the main window's clocks
//      counting from now (the platform starts waking them);
//   2. the splash, shown modally until its gauge fills, while the clocks wake;
//   3. the music started; a failure goes to the platform's error box;
//   4. the main window shown;
//   5. the About window, the two shops, the bank and the defective-goods
//      dialog created hidden, in this order.
#include <functional>
#include <memory>

#include "app/game.h"

struct TStartUpHooks {
  // Right after the game is made: start waking its clock list.
  std::function<void(TGame&)> clocksStart;
  // Runs the splash to its end; none on virtual time, where it is gone at once.
  std::function<void(TGame&)> splash;
};

std::unique_ptr<TGame> StartGame(IPlatform& platform, const TStartUpHooks& hooks);
