#pragma once
// A window's own repeating timer (the splash gauge, the About title, the bank
// display), separate from the main clock list. The real game runs it on a
// toolkit timer; on virtual time AdvanceTo runs it once per interval passed.
#include <cstdint>
#include <functional>
#include <string>

class TWindowTimer {
 public:
  TWindowTimer(std::string name, int32_t intervalMs, std::function<void()> handler = nullptr)
      : name_(std::move(name)), interval_(intervalMs), handler_(std::move(handler)) {}

  const std::string& Name() const { return name_; }
  int32_t Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  // Set with the handler, before the timer first runs.
  void SetInterval(int32_t ms) { interval_ = ms; }
  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  void Tick() {
    if (enabled_ && handler_) handler_();
  }
  // Catches up from the last run to now, one run per whole interval.
  void AdvanceTo(int64_t now) {
    if (interval_ <= 0) return;
    while (now - last_ >= interval_) {
      last_ += interval_;
      Tick();
    }
  }

 private:
  std::string name_;
  int32_t interval_;
  bool enabled_ = true;
  int64_t last_ = 0;
  std::function<void()> handler_;
};
