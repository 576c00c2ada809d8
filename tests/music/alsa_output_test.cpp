// Writing a period to ALSA's device: a device that runs dry is prepared and
// written on, and one that fails again right after it was prepared counts as
// gone, so that the audio thread ends instead of spinning (PipeWire's ALSA
// plugin, its server gone, fails every write and takes every prepare).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>
#include <vector>

#include "music/alsa_output.h"

using music::WritePeriod;

namespace {

// A device that answers each write with the next of `answers` (frames taken
// or an error), and the same last answer for ever after.
struct TFakeDevice {
  explicit TFakeDevice(std::vector<long> answers) : Answers(std::move(answers)) {}

  std::vector<long> Answers;
  int RecoverResult = 0;
  int Writes = 0;
  int Recoveries = 0;
  std::vector<int> Offsets;

  bool Write(int frames, const std::atomic<bool>& stop) {
    return WritePeriod(
        frames, stop,
        [&](int offset, int count) {
          Offsets.push_back(offset);
          // A writer that never gives up would spin here for ever.
          if (Writes >= 100) {
            ADD_FAILURE() << "still writing after " << Writes << " writes";
            return static_cast<long>(count);
          }
          const long answer = Answers[std::min<size_t>(Writes++, Answers.size() - 1)];
          return answer > count ? count : answer;
        },
        [&](int) {
          ++Recoveries;
          return RecoverResult;
        });
  }
};

}  // namespace

TEST(MusicAlsaOutput, ADeviceThatFailsRightAfterItWasPreparedIsGone) {
  const std::atomic<bool> stop{false};
  TFakeDevice device({-EPIPE});
  EXPECT_FALSE(device.Write(64, stop));
  EXPECT_EQ(device.Writes, 2);
  EXPECT_EQ(device.Recoveries, 1);
}

TEST(MusicAlsaOutput, ADeviceThatRanDryIsPreparedAndTakesTheRest) {
  const std::atomic<bool> stop{false};
  TFakeDevice device({16, -EPIPE, 1000});
  EXPECT_TRUE(device.Write(64, stop));
  EXPECT_EQ(device.Recoveries, 1);
  EXPECT_EQ(device.Offsets, (std::vector<int>{0, 16, 16}));

  // Running dry again later, with sound taken in between, is one more
  // recovery, not the end.
  TFakeDevice twice({-EPIPE, 10, -EPIPE, 1000});
  EXPECT_TRUE(twice.Write(64, stop));
  EXPECT_EQ(twice.Recoveries, 2);
  EXPECT_EQ(twice.Offsets, (std::vector<int>{0, 0, 10, 10}));
}

TEST(MusicAlsaOutput, AnErrorTheDeviceDoesNotRecoverFromEndsIt) {
  const std::atomic<bool> stop{false};
  TFakeDevice device({-EIO});
  device.RecoverResult = -EIO;
  EXPECT_FALSE(device.Write(64, stop));
  EXPECT_EQ(device.Writes, 1);
}

TEST(MusicAlsaOutput, AStoppedOutputWritesNoMore) {
  const std::atomic<bool> stop{true};
  TFakeDevice device({1000});
  EXPECT_FALSE(device.Write(64, stop));
  EXPECT_EQ(device.Writes, 0);
}
