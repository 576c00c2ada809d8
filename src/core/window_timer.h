#pragma once
// A window's own repeating timer (the splash gauge, the About title, the bank
// display), separate from the main clock list. AdvanceTo runs it once per
// interval passed, however late it is called; a screen's toolkit timer only
// says when to call it.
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
  // The timer counts its intervals from `now` (its window's creation).
  void StartAt(int64_t now) { last_ = now; }

  void Tick() {
    if (enabled_ && handler_) handler_();
  }
  // A handler that only copies the game's state into its window (the bank's
  // displays) makes the same run once as run k times with nothing between:
  // the ticks it owes in a row then run as one.
  void SetRepeatsSame(bool on) { repeatsSame_ = on; }
  // A handler that can make k runs at once as k runs one after another would
  // (the About title's glide, which goes round a cycle): the ticks it owes in
  // a row are handed to it as one number.
  void SetCatchUp(std::function<void(int64_t ticks)> catchUp) { catchUp_ = std::move(catchUp); }

  // Catches up from the last run to now, one run per whole interval.
  void AdvanceTo(int64_t now) {
    if (interval_ <= 0 || now - last_ < interval_) return;
    if (repeatsSame_ || catchUp_) {
      const int64_t ticks = (now - last_) / interval_;
      last_ += ticks * interval_;
      if (!catchUp_) return Tick();
      if (enabled_) catchUp_(ticks);
      return;
    }
    while (now - last_ >= interval_) {
      last_ += interval_;
      Tick();
    }
  }

 private:
  std::string name_;
  int32_t interval_;
  bool enabled_ = true;
  bool repeatsSame_ = false;
  int64_t last_ = 0;
  std::function<void()> handler_;
  std::function<void(int64_t)> catchUp_;
};
