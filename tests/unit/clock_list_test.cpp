#include "core/clock_list.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/platform.h"

namespace {

// Time moves only when the test says so; boxes and modals are recorded.
class FakePlatform : public IPlatform {
 public:
  void ShowMessage(const std::string&) override {}
  void ShowWarning(const std::string&, const std::string&) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  bool ShowModal(TWindow&) override { return true; }
  bool Ended() const override { return false; }
  void Terminate() override {}
  void Minimise() override {}
  void StartWindowDrag() override {}
  int64_t NowMs() override { return now; }
  void RestartWakeTimer(int64_t) override { ++restarts; }
  IMediaPlayer& Media() override { throw std::logic_error("no media"); }
  ISaveStore& Saves() override { throw std::logic_error("no save"); }

  int64_t now = 0;
  int restarts = 0;
  std::vector<std::string> errors;
};

// One clock under test; `actions` run just before the wake of that number.
struct Case {
  const char* name;
  int32_t interval;
  bool enabled;
  bool cycled;
  std::map<int, std::function<void(TClock&)>> actions;
  int wakes;
  std::vector<int> firings;  // wake numbers, counted from 1 at 100 ms
};

std::vector<int> Firings(const Case& c) {
  FakePlatform p;
  TClockList list(p);
  std::vector<int> fired;
  int wake = 0;
  TClock& clock = list.Add("c", c.interval, c.enabled, c.cycled, [&] { fired.push_back(wake); });
  for (wake = 1; wake <= c.wakes; ++wake) {
    p.now = wake * 100;
    if (auto it = c.actions.find(wake); it != c.actions.end()) it->second(clock);
    list.Wake(p.now);
  }
  return fired;
}

TEST(ClockList, WakeRulesTable) {
  const std::vector<Case> cases = {
      {"1000 ms fires every tenth wake", 1000, true, true, {}, 30, {10, 20, 30}},
      {"60000 ms fires on the 600th wake", 60000, true, true, {}, 1200, {600, 1200}},
      {"59990 ms fires exactly as 60000", 59990, true, true, {}, 1200, {600, 1200}},
      {"10 ms fires on every wake", 10, true, true, {}, 3, {1, 2, 3}},
      {"50 ms fires on every wake", 50, true, true, {}, 3, {1, 2, 3}},
      {"0 ms fires on every wake", 0, true, true, {}, 3, {1, 2, 3}},
      {"a negative interval fires on every wake", -7, true, true, {}, 3, {1, 2, 3}},
      {"151 ms fires every second wake", 151, true, true, {}, 6, {2, 4, 6}},
      {"a disabled clock never fires", 100, false, true, {}, 5, {}},
      {"a one-shot clock fires once", 300, true, false, {}, 12, {3}},
      {"a one-shot clock re-enabled starts afresh",
       300,
       true,
       false,
       {{5, [](TClock& c) { c.SetEnabled(true); }}},
       12,
       {3, 8}},
      {"enabled then disabled on the next tick never fires",
       300000,
       false,
       false,
       {{1, [](TClock& c) { c.SetEnabled(true); }},
        {2, [](TClock& c) { c.SetEnabled(false); }},
        {10, [](TClock& c) { c.SetEnabled(true); }}},
       3100,
       {3010}},
      {"parked at 1e9 and restored to 10 fires at the first wake after",
       10,
       true,
       true,
       {{2, [](TClock& c) { c.SetInterval(1000000000); }},
        {6, [](TClock& c) { c.SetInterval(10); }}},
       7,
       {1, 6, 7}},
      {"shortened below the time passed fires at the next wake",
       60000,
       true,
       true,
       {{50, [](TClock& c) { c.SetInterval(1000); }}},
       61,
       {50, 60}},
      {"a new interval counts from the last firing",
       1000,
       true,
       true,
       {{15, [](TClock& c) { c.SetInterval(2000); }}},
       40,
       {10, 30}},
      {"enabling an enabled clock changes nothing",
       1000,
       true,
       true,
       {{5, [](TClock& c) { c.SetEnabled(true); }}},
       20,
       {10, 20}},
  };
  for (const Case& c : cases) EXPECT_EQ(Firings(c), c.firings) << c.name;
}

TEST(ClockList, VisitsFromLastToFirstAndOneShotIsOffInsideItsHandler) {
  FakePlatform p;
  TClockList list(p);
  std::string order;
  TClock* shot = nullptr;
  list.Add("a", 10, true, true, [&] { order += 'a'; });
  list.Add("b", 10, true, true, [&] { order += 'b'; });
  shot = &list.Add("c", 10, true, false, [&] { order += shot->Enabled() ? 'C' : 'c'; });
  p.now = 100;
  list.Wake(100);
  EXPECT_EQ(order, "cba");
}

TEST(ClockList, ExceptionGoesToErrorBoxAndSkipsTheRestOfTheWake) {
  FakePlatform p;
  TClockList list(p);
  int firstRuns = 0;
  list.Add("first", 10, true, true, [&] { ++firstRuns; });
  list.Add("thrower", 10, true, true, [] { throw std::runtime_error("сбой"); });
  p.now = 100;
  list.Wake(100);
  EXPECT_EQ(firstRuns, 0);
  ASSERT_EQ(p.errors.size(), 1u);
  EXPECT_EQ(p.errors[0], "сбой");
  p.now = 200;
  list.Wake(200);  // the next wake starts over
  EXPECT_EQ(p.errors.size(), 2u);
  EXPECT_EQ(firstRuns, 0);
}

TEST(ClockList, OnlyRealChangesRestartTheWait) {
  FakePlatform p;
  TClockList list(p);
  TClock& c = list.Add("c", 1000, true, true, nullptr);
  TClock& d = list.Add("d", 500, false, true, nullptr);
  c.SetInterval(1000);
  c.SetEnabled(true);
  d.SetEnabled(false);
  EXPECT_EQ(p.restarts, 0);
  c.SetInterval(990);
  d.SetEnabled(true);
  d.SetEnabled(false);  // disabling restarts nothing
  EXPECT_EQ(p.restarts, 2);
}

TEST(ClockList, WakePeriodIsAtLeast100AndAtMostTheShortestInterval) {
  FakePlatform p;
  TClockList list(p);
  EXPECT_EQ(list.WakePeriod(), 100);
  TClock& slow = list.Add("slow", 1000, true, true, nullptr);
  EXPECT_EQ(list.WakePeriod(), 1000);
  list.Add("fast", 1, true, true, nullptr);
  EXPECT_EQ(list.WakePeriod(), 100);
  slow.SetInterval(-5);  // ignored when working out the period
  EXPECT_EQ(list.WakePeriod(), 100);
}

}  // namespace
