#pragma once
// Keeps the audio thread from rendering faster than the music plays. A sound
// card takes frames at its sample rate and blocks the thread in between; a
// device that never blocks (ALSA's null device, on headless and muted
// set-ups) would have it render as fast as the processor goes, a whole core
// for nothing. The pace lets the device run ahead of the clock by a little
// (a card's buffer filling at the start, its crystal a little fast) and makes
// the thread wait out the rest, a few dozen times a second.
#include <algorithm>
#include <chrono>

namespace music {

class TRealTimePace {
 public:
  using TClock = std::chrono::steady_clock;

  // How much faster than its sample rate a device may take sound for good,
  // far beyond any card's clock error.
  static constexpr double kAllowance = 1.05;
  // How far ahead of the clock the sound taken may run.
  static constexpr std::chrono::milliseconds kLead{500};
  // How far past that it may run before the thread waits, so that it waits
  // in slices of about this long rather than once a period.
  static constexpr std::chrono::milliseconds kSlice{20};

  explicit TRealTimePace(double sampleRate) : framesPerSecond_(sampleRate * kAllowance) {}

  // Counts `frames` taken by the device at `now`; how long the thread is to
  // wait before it renders more (zero for a device that blocks by itself).
  TClock::duration Take(int frames, TClock::time_point now) {
    const double lead = Frames(kLead);
    if (!started_) credit_ = lead;
    const double elapsed = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
    credit_ = std::min(lead, credit_ + std::max(elapsed, 0.0) * framesPerSecond_) - frames;
    last_ = now;
    started_ = true;
    if (credit_ >= -Frames(kSlice)) return TClock::duration::zero();
    return std::chrono::duration_cast<TClock::duration>(
        std::chrono::duration<double>(-credit_ / framesPerSecond_));
  }

 private:
  double Frames(std::chrono::milliseconds span) const {
    return std::chrono::duration<double>(span).count() * framesPerSecond_;
  }

  double framesPerSecond_;
  // When the device last took sound, once it has (a plain flag beside the
  // time: an optional here makes GCC 12 see a read before the first write).
  bool started_ = false;
  TClock::time_point last_{};
  double credit_ = 0;  // frames the device may still take ahead of the clock
};

}  // namespace music
