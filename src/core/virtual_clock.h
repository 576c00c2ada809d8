#pragma once
// The pacing of the clock list's wakes: the period and the time of the next
// wake, restarted whenever the list asks. On real time a screen reads its own
// clock against nextWake; on virtual time (the headless driver, the page's
// test build) time passes only when a wait asks, the clock list woken at each
// of its own times on the way. A wake may open a modal whose own waits move
// the clock on; the time spent in there does not count against the wait that
// was running.
#include <algorithm>
#include <cstdint>

struct TVirtualClock {
  int64_t now = 0;
  int64_t period = 100;
  int64_t nextWake = 100;

  void Restart(int64_t periodMs) {
    period = periodMs;
    nextWake = now + periodMs;
  }

  // going(): whether the program still runs; wake(t): the clock list's wake
  // at t; advance(t): the windows' own timers up to t.
  template <class Going, class Wake, class Advance>
  void Pass(int64_t ms, Going going, Wake wake, Advance advance) {
    int64_t target = now + ms;
    while (going() && nextWake <= target) {
      const int64_t t = nextWake;
      const int64_t remaining = target - t;
      now = t;
      nextWake = t + period;
      wake(t);
      target = now + remaining;
    }
    advance(target);
    now = std::max(now, target);
  }
};
