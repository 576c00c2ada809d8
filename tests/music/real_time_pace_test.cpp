// The audio thread's pace: a card that blocks is never held up, a device that
// never blocks is held to the music's own speed.
#include "music/real_time_pace.h"

#include <gtest/gtest.h>

#include <chrono>

using music::TRealTimePace;
using namespace std::chrono_literals;

namespace {

constexpr double kRate = 44100;
constexpr int kPeriod = 64;  // FluidSynth's ALSA period

// Plays `seconds` of sound in periods, the device taking each period
// `speed` times as fast as it plays (0: at once, as the null device does),
// the thread waiting as told. Returns how long that took and the longest wait.
struct TRun {
  std::chrono::duration<double> took{};
  TRealTimePace::TClock::duration longestWait{};
  int waits = 0;
};
TRun Play(double seconds, double speed) {
  TRealTimePace pace(kRate);
  TRealTimePace::TClock::time_point now{};
  const auto period = std::chrono::duration_cast<TRealTimePace::TClock::duration>(
      std::chrono::duration<double>(kPeriod / kRate));
  TRun run;
  for (int64_t done = 0; done < static_cast<int64_t>(seconds * kRate); done += kPeriod) {
    if (speed > 0)
      now += std::chrono::duration_cast<TRealTimePace::TClock::duration>(period / speed);
    const auto wait = pace.Take(kPeriod, now);
    if (wait > wait.zero()) ++run.waits;
    run.longestWait = std::max(run.longestWait, wait);
    now += wait;
  }
  run.took = now - TRealTimePace::TClock::time_point{};
  return run;
}

}  // namespace

TEST(RealTimePace, ACardIsNeverHeldUpEvenWithItsClockFast) {
  // A card at its rate, and one whose crystal runs 1% fast, for an hour.
  for (double speed : {1.0, 1.01}) {
    const TRun run = Play(3600, speed);
    EXPECT_EQ(run.waits, 0) << speed;
  }
}

TEST(RealTimePace, ADeviceThatNeverBlocksTakesAsLongAsTheMusicPlays) {
  const TRun run = Play(60, 0);
  // Ahead by the lead and a slice at most, and never slower than the music.
  EXPECT_GE(run.took.count(), 60 / TRealTimePace::kAllowance - 0.5 - 0.02 - 0.001);
  EXPECT_LE(run.took.count(), 60.0);
  // It waits in slices, not once a period.
  EXPECT_LT(run.waits, 60 * 60);
  EXPECT_LE(run.longestWait, TRealTimePace::kSlice + 5ms);
}

TEST(RealTimePace, ADeviceThatStoodStillDoesNotBankTheTime) {
  TRealTimePace pace(kRate);
  TRealTimePace::TClock::time_point now{};
  pace.Take(kPeriod, now);
  now += 10s;  // a stopped sound server, say
  // Then it takes sound at once: no more than the lead and a slice go free.
  int64_t free = 0;
  while (pace.Take(kPeriod, now) == TRealTimePace::TClock::duration::zero()) free += kPeriod;
  EXPECT_LE(free, (0.5 + 0.02) * kRate * TRealTimePace::kAllowance + kPeriod);
}
