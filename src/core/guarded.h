#pragma once
// Runs a handler of the game: whatever it throws goes to the standard error
// box, and the handler's event ends there (a wake skips the rest of its
// clocks). Every screen's event loop calls its handlers through this.
#include <exception>
#include <functional>

#include "core/platform.h"

inline void RunGuarded(IPlatform& errors, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    errors.ShowError(e.what());
  }
}
