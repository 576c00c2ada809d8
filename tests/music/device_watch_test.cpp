// Noticing a sound card that stopped taking sound, and building its driver
// again: after two still seconds, then every five while it stays still.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "music/device_watch.h"

using music::TDeviceWatch;

namespace {

// Looks once a second, as the game asks, and gives the seconds at which the
// driver was rebuilt. `frames` gives the count at a second; a second that is
// not in it has the count of the one before.
std::vector<int> RebuildsOver(int seconds, const std::map<int, int64_t>& frames) {
  std::vector<int> rebuilt;
  int now = 0;
  TDeviceWatch watch([&] { rebuilt.push_back(now); });
  int64_t count = 0;
  for (; now <= seconds; ++now) {
    if (auto it = frames.find(now); it != frames.end()) count = it->second;
    watch.Look(TDeviceWatch::TClock::time_point(std::chrono::seconds(now)), count);
  }
  return rebuilt;
}

// The count moves every second from `from` to `to`, inclusive.
void Moving(std::map<int, int64_t>& frames, int from, int to) {
  for (int s = from; s <= to; ++s) frames[s] = 1000 * s;
}

}  // namespace

TEST(MusicDeviceWatch, AStillDeviceIsRebuiltAfterTwoSecondsThenEveryFive) {
  std::map<int, int64_t> frames;
  Moving(frames, 0, 30);
  EXPECT_EQ(RebuildsOver(30, frames), std::vector<int>{}) << "a device taking sound is left alone";

  frames.clear();
  Moving(frames, 0, 10);  // stops after second 10
  EXPECT_EQ(RebuildsOver(22, frames), (std::vector<int>{12, 17, 22}));

  // Back after a rebuild; a later stop is rebuilt two seconds on, the pause
  // since the last rebuild being long over.
  Moving(frames, 15, 40);
  EXPECT_EQ(RebuildsOver(50, frames), (std::vector<int>{12, 42, 47}));

  // A stop right after a rebuild waits for the pause.
  frames.clear();
  Moving(frames, 0, 10);
  Moving(frames, 13, 14);
  EXPECT_EQ(RebuildsOver(20, frames), (std::vector<int>{12, 17}));
}

TEST(MusicDeviceWatch, ADeviceThatNeverTookSoundIsRebuiltToo) {
  EXPECT_EQ(RebuildsOver(12, {}), (std::vector<int>{2, 7, 12}));
}
