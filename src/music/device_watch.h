#pragma once
// Noticing that the sound card has stopped taking sound. The audio thread
// gives up for good on a write error (a sound server that stopped, a USB card
// pulled out; TAlsaOutput) and says so to no one; the synthesiser then simply
// stops being asked for sound. The player looks at how much sound has been
// taken whenever the game asks it something (once a second) and builds the
// audio driver again when nothing has moved for a while.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/music_retry.h"

namespace music {

// How long the device may take no sound before it counts as gone.
inline constexpr std::chrono::milliseconds kDeviceStall{2000};

class TDeviceWatch {
 public:
  using TClock = std::chrono::steady_clock;
  // Drops the audio driver and builds a new one, or leaves none when the
  // device cannot be opened.
  using TRebuild = std::function<void()>;

  explicit TDeviceWatch(TRebuild rebuild) : rebuild_(std::move(rebuild)) {}

  // `frames`: the sound the device has taken so far, any running count.
  // Rebuilds the driver when the count has stood still for kDeviceStall, and
  // not sooner than kMusicDeviceRetry after the last rebuild, the pace at
  // which a missing device is tried (core/music_retry.h). True when it rebuilt.
  bool Look(TClock::time_point now, int64_t frames) {
    if (!lastFrames_ || frames != *lastFrames_) {
      lastFrames_ = frames;
      movedAt_ = now;
      return false;
    }
    if (now - movedAt_ < kDeviceStall) return false;
    if (rebuiltAt_ && now - *rebuiltAt_ < kMusicDeviceRetry) return false;
    rebuiltAt_ = now;
    rebuild_();
    return true;
  }

 private:
  TRebuild rebuild_;
  std::optional<int64_t> lastFrames_;
  TClock::time_point movedAt_{};
  std::optional<TClock::time_point> rebuiltAt_;
};

}  // namespace music
