// The game's side of the music: the device check before the module, the
// pause after a failed device, and the module loaded and used across its
// boundary (no sound card needed: the module's own device error comes back).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "music/music_module_player.h"

namespace {

using TTime = TRememberedFailure::TClock::time_point;

struct TFakeWorld {
  TTime now{};
  int probes = 0;
  std::string deviceError = "нет устройства";

  TMusicModulePlayer Player(const std::string& module = KVARNUS_MUSIC_MODULE) {
    return TMusicModulePlayer(
        module, [this] { ++probes; return deviceError; }, [this] { return now; });
  }
};

std::string OpenError(TMusicModulePlayer& player) {
  try {
    player.Open(std::string(KVARNUS_SOURCE_DIR) + "/Sound\\bumer_2.mid");
  } catch (const TMediaError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(MusicModulePlayer, AFailedDeviceIsAnsweredFromMemoryUntilThePauseHasPassed) {
  TFakeWorld world;
  TMusicModulePlayer player = world.Player("/nonexistent/kvarnus-music.so");
  EXPECT_FALSE(player.RemembersFailure());
  EXPECT_EQ(OpenError(player), "нет устройства");
  EXPECT_EQ(world.probes, 1);
  EXPECT_TRUE(player.RemembersFailure());

  // Every second, as the game asks: the same answer, the device untouched.
  world.deviceError = "другая причина";
  for (int second = 1; second < 5; ++second) {
    world.now += std::chrono::seconds(1);
    EXPECT_EQ(OpenError(player), "нет устройства") << second;
  }
  EXPECT_EQ(world.probes, 1);

  world.now += std::chrono::seconds(1);  // 5 s after the failure
  EXPECT_FALSE(player.RemembersFailure());
  EXPECT_EQ(OpenError(player), "другая причина");
  EXPECT_EQ(world.probes, 2);
  EXPECT_EQ(player.Length(), 0);
  EXPECT_EQ(player.Position(), 0);
  player.Play();  // nothing loaded: nothing happens
}

// The device check takes time, and the Sound tick five seconds later may run
// a little early against the failed one: that tick still tries the device,
// so a missing device is tried every 5 s, not every 6 s.
TEST(MusicModulePlayer, TheFifthTickAfterAFailureTriesTheDeviceAgain) {
  for (const auto tickEarly : {std::chrono::milliseconds(0), std::chrono::milliseconds(100)}) {
    SCOPED_TRACE(tickEarly.count());
    TFakeWorld world;
    TMusicModulePlayer player(
        "/nonexistent/kvarnus-music.so",
        [&world] {
          ++world.probes;
          world.now += std::chrono::milliseconds(30);  // the check itself
          return world.deviceError;
        },
        [&world] { return world.now; });
    const TTime first = world.now;
    EXPECT_EQ(OpenError(player), "нет устройства");
    world.now = first + std::chrono::seconds(4);
    EXPECT_EQ(OpenError(player), "нет устройства");
    EXPECT_EQ(world.probes, 1);
    world.now = first + std::chrono::seconds(5) - tickEarly;
    EXPECT_FALSE(player.RemembersFailure());
    OpenError(player);
    EXPECT_EQ(world.probes, 2);
  }
}

TEST(MusicModulePlayer, AMissingModuleIsNamedAndNotLoadedAgain) {
  TFakeWorld world;
  world.deviceError = "";
  TMusicModulePlayer player = world.Player("/nonexistent/kvarnus-music.so");
  const std::string error = OpenError(player);
  EXPECT_NE(error.find("Не удалось загрузить модуль музыки «/nonexistent/kvarnus-music.so»"),
            std::string::npos)
      << error;
  world.now += std::chrono::minutes(1);
  EXPECT_TRUE(player.RemembersFailure());
  EXPECT_EQ(OpenError(player), error);
  EXPECT_EQ(world.probes, 1);
}

// With the check passed the module is loaded; on this machine without a sound
// card its own player fails on the device, and that error crosses back, to be
// answered from memory on this side as a failed check is.
TEST(MusicModulePlayer, LoadsTheModuleAndHearsItsPlayer) {
  TFakeWorld world;
  world.deviceError = "";
  TMusicModulePlayer player = world.Player();
  const std::string error = OpenError(player);
  if (error.empty()) {
    EXPECT_GT(player.Length(), 0);  // a machine with a sound card
  } else {
    EXPECT_NE(error.find("звуковое устройство"), std::string::npos) << error;
    EXPECT_EQ(player.Length(), 0);
    EXPECT_TRUE(player.RemembersFailure());
    world.now += std::chrono::seconds(4);
    EXPECT_EQ(OpenError(player), error);
    EXPECT_TRUE(player.RemembersFailure());
    world.now += std::chrono::seconds(1);
    EXPECT_FALSE(player.RemembersFailure());
    EXPECT_EQ(world.probes, 1);
  }
}

TEST(MusicModulePlayer, TheRealDeviceCheckGivesAReasonOrNothing) {
  const std::string why = TMusicModulePlayer::ProbeDefaultDevice();
  if (!why.empty()) {
    EXPECT_EQ(why.rfind("Не удалось открыть звуковое устройство", 0), 0u) << why;
  }
  EXPECT_EQ(TMusicModulePlayer::ProbeDefaultDevice(), why);
}

// The module's player remembers a bad file, and the game, asking through this
// player, still gets to ask every second: a stat answers, and the mended file
// is taken.
TEST(MusicModulePlayer, ABadFileIsAnsweredByTheModuleFromMemoryUntilMended) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kvarnus-music-module-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string tune = (dir / "tune.mid").string();
  ASSERT_EQ(mkfifo(tune.c_str(), 0600), 0);

  TFakeWorld world;
  world.deviceError = "";
  TMusicModulePlayer player = world.Player();
  alarm(20);  // a player waiting on the pipe ends the test program
  const auto error = [&] {
    try {
      player.Open(tune);
    } catch (const TMediaError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  const std::string first = error();
  EXPECT_NE(first.find("это именованный канал"), std::string::npos) << first;
  for (int second = 1; second <= 3; ++second) {
    world.now += std::chrono::seconds(1);
    EXPECT_FALSE(player.RemembersFailure());
    EXPECT_EQ(error(), first);
  }
  alarm(0);

  std::filesystem::remove(tune);
  std::filesystem::copy_file(std::string(KVARNUS_SOURCE_DIR) + "/Sound/bumer_2.mid", tune);
  const std::string mended = error();
  if (!mended.empty()) {  // a machine without a sound card
    EXPECT_NE(mended.find("звуковое устройство"), std::string::npos) << mended;
  }
  std::filesystem::remove_all(dir);
}
