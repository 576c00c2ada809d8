#pragma once
// A failure that is answered from memory for a while. The game opens the
// music again every second while it has none; without a sound card each real
// attempt would cost far more than the answer "still no device".
#include <chrono>
#include <string>

#include "core/platform.h"

namespace music {

// How long a failed audio device is not tried again.
inline constexpr std::chrono::milliseconds kDeviceRetry{5000};

class TRememberedFailure {
 public:
  using TClock = std::chrono::steady_clock;

  // Throws the remembered error as TMediaError while it is younger than
  // kDeviceRetry; does nothing otherwise.
  void ThrowIfRecent(TClock::time_point now) const {
    if (IsRecent(now)) throw TMediaError(message_);
  }
  // Remembers the failure and throws it.
  [[noreturn]] void Fail(std::string message, TClock::time_point now) {
    message_ = std::move(message);
    failedAt_ = now;
    throw TMediaError(message_);
  }
  bool IsRecent(TClock::time_point now) const {
    return !message_.empty() && now - failedAt_ < kDeviceRetry;
  }
  void Forget() { message_.clear(); }

 private:
  std::string message_;  // empty while nothing is remembered
  TClock::time_point failedAt_;
};

}  // namespace music
