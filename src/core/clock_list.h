#pragma once
// The clock list: several named clocks served by one periodic wake.
//
// Rules the game relies on:
//  * the list wakes every max(100 ms, shortest positive interval of the
//    enabled clocks); changing an interval or enabling a clock restarts that
//    wait from the moment of the change;
//  * at a wake the time is read once and the clocks are visited from the last
//    to the first; a clock fires when it is enabled and at least its interval
//    less 50 ms has passed since it last fired;
//  * firing sets the last-fired time to the wake's time, counts, disables a
//    one-shot clock, then calls the handler;
//  * setting a value a clock already has does nothing; setting an interval
//    keeps the last-fired time; enabling restarts the count from now;
//  * an exception escaping a handler goes to the standard error box and the
//    clocks not yet visited in that wake are skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IPlatform;
class TClockList;

class TClock {
 public:
  TClock(TClockList& list, std::string name, int32_t interval, bool enabled, bool cycled,
         std::function<void()> handler);
  TClock(const TClock&) = delete;
  TClock& operator=(const TClock&) = delete;

  const std::string& Name() const { return name_; }
  int32_t Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  bool Cycled() const { return cycled_; }
  int64_t LastFired() const { return lastFired_; }
  int32_t FireCount() const { return fireCount_; }

  void SetInterval(int32_t ms);
  void SetEnabled(bool on);
  // What the clock runs when it fires; bound once the game's rules are there.
  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }
  // The handler alone, as a firing would run it, but without counting or
  // moving the last-fired time.
  void RunHandler() const {
    if (handler_) handler_();
  }

 private:
  friend class TClockList;
  bool Due(int64_t now) const;

  TClockList& list_;
  std::string name_;
  int32_t interval_;
  bool enabled_;
  bool cycled_;
  int64_t lastFired_;
  int32_t fireCount_ = 0;
  std::function<void()> handler_;
};

class TClockList {
 public:
  static constexpr int64_t kMinPeriodMs = 100;

  explicit TClockList(IPlatform& platform) : platform_(platform) {}
  TClockList(const TClockList&) = delete;
  TClockList& operator=(const TClockList&) = delete;

  // Appends a clock; its last-fired time is now.
  TClock& Add(std::string name, int32_t interval, bool enabled, bool cycled,
              std::function<void()> handler);
  TClock* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<TClock>>& Clocks() const { return clocks_; }

  // One wake at time now. Re-entrant: a handler's modal loop may wake again.
  void Wake(int64_t now);
  int64_t WakePeriod() const;

 private:
  friend class TClock;
  void RestartWait();

  IPlatform& platform_;
  std::vector<std::unique_ptr<TClock>> clocks_;
};
