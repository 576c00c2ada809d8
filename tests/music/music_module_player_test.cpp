// The game's side of the music: the device check before the module (run as
// a program of its own, and not run again while nothing changed), the pause
// after a failed device, and the module loaded and used across its boundary
// (no sound card needed: the module's own device error comes back).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  const std::string why = TMusicModulePlayer::ProbeDefaultDevice(KVARNUS_SOUND_PROBE);
  if (!why.empty()) {
    EXPECT_EQ(why.rfind("Не удалось открыть звуковое устройство", 0), 0u) << why;
  }
  EXPECT_EQ(TMusicModulePlayer::ProbeDefaultDevice(KVARNUS_SOUND_PROBE), why);
}

namespace {

// A folder of stand-ins for the device check, removed with the object.
struct TFakeHelpers {
  std::filesystem::path Dir =
      std::filesystem::temp_directory_path() / ("kvarnus-sound-probe-" + std::to_string(getpid()));
  TFakeHelpers() {
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
  }
  ~TFakeHelpers() { std::filesystem::remove_all(Dir); }

  std::string Write(const std::string& name, const std::string& body, bool executable = true) {
    const std::string path = (Dir / name).string();
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, executable ? std::filesystem::perms::owner_all
                                                  : std::filesystem::perms::owner_read);
    return path;
  }
  std::string Read(const std::string& name) const {
    std::ifstream file(Dir / name);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
};

}  // namespace

// Whatever becomes of the check, the answer names it, comes within the time
// allowed, and the helper is gone afterwards (reaped, not left a zombie).
TEST(MusicModulePlayer, AHelperThatFailsToAnswerIsNamedAndReaped) {
  TFakeHelpers helpers;
  const std::string pidFile = (helpers.Dir / "pid").string();
  const std::string missing = (helpers.Dir / "kvarnus-sound-probe").string();
  const std::string plain = helpers.Write("plain", "exit 0", false);
  const std::string hang = helpers.Write("hang", "echo $$ >" + pidFile + "; exec sleep 30");
  const std::string flood = helpers.Write("flood", "echo $$ >" + pidFile + "; exec yes");
  const std::string mute = helpers.Write("mute", "exit 1");
  const struct {
    std::string Helper;
    std::string Reason;
  } cases[] = {
      {missing, "нет программы «" + missing + "»."},
      {plain, "программа «" + plain + "» не запускается ("},
      {hang, "программа «" + hang + "» не ответила за 300 мс."},
      {flood, "программа «" + flood + "» прервана сигналом "},  // read no further than a few kilobytes
      {mute, "программа «" + mute + "» завершилась с кодом 1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Helper);
    std::filesystem::remove(pidFile);
    const auto start = std::chrono::steady_clock::now();
    const std::string why = TMusicModulePlayer::ProbeDefaultDevice(c.Helper, std::chrono::milliseconds(300));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(why.rfind("Не удалось проверить звуковое устройство: " + c.Reason, 0), 0u) << why;
    const std::string pid = helpers.Read("pid");
    if (!pid.empty()) {
      EXPECT_EQ(::kill(std::stoi(pid), 0), -1) << "the helper is still there";
      EXPECT_EQ(errno, ESRCH);
    }
  }
}

// The game tries the device every 5 s without a card: the helper runs again
// only when the sound setup changed, or when the device was busy.
TEST(MusicModulePlayer, TheDeviceCheckRunsAgainOnlyWhenItMayAnswerOtherwise) {
  TFakeHelpers helpers;
  const std::string dir = helpers.Dir.string();
  // Counts its runs, then answers as the test wrote it should.
  const std::string helper = helpers.Write(
      "probe", "echo >>" + dir + "/runs; cat " + dir + "/reason; exit $(cat " + dir + "/status)");
  const auto answer = [&](int status, const std::string& reason) {
    std::ofstream(helpers.Dir / "status") << status;
    std::ofstream(helpers.Dir / "reason") << reason;
  };
  const auto runs = [&] { return static_cast<int>(helpers.Read("runs").size()); };
  int generation = 0;  // the sound setup: a new card or server makes it another
  TMusicModulePlayer::TDeviceProbe probe = TMusicModulePlayer::RememberingProbe(
      helper, [&] { return music::TSoundSetup{{std::to_string(generation)}, {}}; });

  answer(1, "нет карты");
  EXPECT_EQ(probe(), "нет карты");
  answer(1, "другая причина");
  EXPECT_EQ(probe(), "нет карты");
  EXPECT_EQ(probe(), "нет карты");
  EXPECT_EQ(runs(), 1) << "nothing changed";

  ++generation;
  EXPECT_EQ(probe(), "другая причина");
  EXPECT_EQ(runs(), 2) << "a new setup";

  answer(2, "занято");
  ++generation;
  EXPECT_EQ(probe(), "занято");
  EXPECT_EQ(probe(), "занято");
  EXPECT_EQ(runs(), 4) << "a busy device is tried each time";

  answer(0, "");
  EXPECT_EQ(probe(), "");
  answer(1, "нет карты");
  EXPECT_EQ(probe(), "нет карты");
  EXPECT_EQ(runs(), 6) << "an open device leaves nothing to remember";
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
