// The game's side of the music: the device check before the module (run as
// a program of its own, and not run again while nothing changed), the pause
// after a failed device, the module loaded and used across its boundary
// (no sound card needed: the module's own device error comes back), and all
// of it off the game's thread, bounded in time.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "music/music_module_player.h"

namespace {

using TTime = TRememberedFailure::TClock::time_point;

const std::string kTune = std::string(KVARNUS_SOURCE_DIR) + "/Sound\\bumer_2.mid";

// Attempts run at once on the calling thread, unless `hold` keeps them for
// the test to run when it chooses.
struct TFakeWorld {
  TTime now{};
  int probes = 0;
  std::string deviceError = "нет устройства";
  bool hold = false;
  std::function<void()> held;

  TMusicModulePlayer Player(const std::string& module = KVARNUS_MUSIC_MODULE) {
    return TMusicModulePlayer(
        module,
        [this] {
          ++probes;
          return deviceError;
        },
        [this] { return now; },
        [this](std::function<void()> attempt) {
          if (hold) {
            held = std::move(attempt);
          } else {
            attempt();
          }
        });
  }
};

// "" when the music opened; "pending" while the attempt is under way.
std::string OpenError(TMusicModulePlayer& player, const std::string& tune = kTune) {
  try {
    player.Open(tune);
  } catch (const TMediaPending&) {
    return "pending";
  } catch (const TMediaError& e) {
    return e.what();
  }
  return "";
}

// Opens as the game does, on a real clock, until the attempt has ended; the
// test program ends should Open ever wait.
std::string OpenErrorOnceEnded(TMusicModulePlayer& player, const std::string& tune = kTune) {
  alarm(30);
  std::string error;
  while ((error = OpenError(player, tune)) == "pending") {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  alarm(0);
  return error;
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
        [&world] { return world.now; }, [](std::function<void()> attempt) { attempt(); });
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
    std::filesystem::permissions(
        path, executable ? std::filesystem::perms::owner_all : std::filesystem::perms::owner_read);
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
      {flood,
       "программа «" + flood + "» прервана сигналом "},  // read no further than a few kilobytes
      {mute, "программа «" + mute + "» завершилась с кодом 1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Helper);
    std::filesystem::remove(pidFile);
    const auto start = std::chrono::steady_clock::now();
    const std::string why =
        TMusicModulePlayer::ProbeDefaultDevice(c.Helper, std::chrono::milliseconds(300));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(why.rfind("Не удалось проверить звуковое устройство: " + c.Reason, 0), 0u) << why;
    const std::string pid = helpers.Read("pid");
    if (!pid.empty()) {
      EXPECT_EQ(::kill(std::stoi(pid), 0), -1) << "the helper is still there";
      EXPECT_EQ(errno, ESRCH);
    }
  }
}

size_t Characters(const std::string& utf8) {
  size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The helper's words go into the game's own sentence as a short reason on
// one line: nothing cut at a NUL, turned around or lost to an encoding.
TEST(MusicModulePlayer, TheHelpersWordsBecomeAShortPrintableReason) {
  TFakeHelpers helpers;
  const std::string device = "Не удалось открыть звуковое устройство (ALSA, «default»): ";
  const std::string cp1251 = (helpers.Dir / "\xCF\xF0\xE8").string();  // "При"
  std::filesystem::create_directories(cp1251);
  const struct {
    std::string Helper;
    std::string Prefix;
    std::string Suffix;
  } cases[] = {
      {helpers.Write(
           "long",
           R"sh(printf 'нет\000карты\342\200\256 %s' "$(head -c 4000 /dev/zero | tr '\0' x)"; exit 1)sh"),
       device + "нет\\x00карты\\u202E xxx", "xxx…."},
      {helpers.Write("lines", R"sh(printf '  нет\r\n\tкарты\n\n'; exit 2)sh"),
       device + "нет карты.", ""},
      {helpers.Write("latin1", R"sh(printf 'carte \351teinte'; exit 1)sh"),
       device + "carte \\xE9teinte.", ""},
      {cp1251 + "/kvarnus-sound-probe",
       "Не удалось проверить звуковое устройство: нет программы «" + helpers.Dir.string() +
           "/\\xCF\\xF0\\xE8/kvarnus-sound-probe».",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Prefix);
    const std::string why =
        TMusicModulePlayer::ProbeDefaultDevice(c.Helper, std::chrono::milliseconds(2000));
    EXPECT_EQ(why.rfind(c.Prefix, 0), 0u) << why;
    EXPECT_TRUE(why.size() >= c.Suffix.size() &&
                why.compare(why.size() - c.Suffix.size(), c.Suffix.size(), c.Suffix) == 0)
        << why;
    EXPECT_LE(Characters(why), 200u) << why;
  }
}

// The game tries the device every 5 s without a card: the helper runs again
// only when the sound setup changed, or when its answer was not the device's
// own no. A stopped sound server makes the check hang, and nothing on disk
// changes when the server answers again: that check is run again too.
TEST(MusicModulePlayer, TheDeviceCheckRunsAgainOnlyWhenItMayAnswerOtherwise) {
  TFakeHelpers helpers;
  const std::string dir = helpers.Dir.string();
  // Counts its runs, then answers as the test wrote it should.
  const std::string helper =
      helpers.Write("probe", "echo >>" + dir + "/runs; [ -e " + dir +
                                 "/hang ] && exec sleep 30\n"
                                 "cat " +
                                 dir + "/reason; exit $(cat " + dir + "/status)");
  const auto answer = [&](int status, const std::string& reason) {
    std::ofstream(helpers.Dir / "status") << status;
    std::ofstream(helpers.Dir / "reason") << reason;
  };
  const auto runs = [&] { return static_cast<int>(helpers.Read("runs").size()); };
  const auto device = [](const std::string& reason) {
    return "Не удалось открыть звуковое устройство (ALSA, «default»): " + reason + ".";
  };
  int generation = 0;  // the sound setup: a new card or server makes it another
  TMusicModulePlayer::TDeviceProbe probe = TMusicModulePlayer::RememberingProbe(
      helper,
      [&] {
        return music::TSoundSetup{{std::to_string(generation)}, {}};
      },
      std::chrono::milliseconds(300));

  answer(1, "нет карты");
  EXPECT_EQ(probe(), device("нет карты"));
  answer(1, "другая причина");
  EXPECT_EQ(probe(), device("нет карты"));
  EXPECT_EQ(probe(), device("нет карты"));
  EXPECT_EQ(runs(), 1) << "nothing changed";

  ++generation;
  EXPECT_EQ(probe(), device("другая причина"));
  EXPECT_EQ(runs(), 2) << "a new setup";

  answer(2, "занято");
  ++generation;
  EXPECT_EQ(probe(), device("занято"));
  EXPECT_EQ(probe(), device("занято"));
  EXPECT_EQ(runs(), 4) << "a busy device is tried each time";

  answer(0, "");
  EXPECT_EQ(probe(), "");
  answer(1, "нет карты");
  EXPECT_EQ(probe(), device("нет карты"));
  EXPECT_EQ(runs(), 6) << "an open device leaves nothing to remember";

  // The same setup throughout: a check that hung, or ended in a way of its
  // own, says nothing of the device and is run again.
  ++generation;
  std::ofstream(helpers.Dir / "hang");
  EXPECT_NE(probe().find("не ответила за 300 мс"), std::string::npos);
  EXPECT_NE(probe().find("не ответила за 300 мс"), std::string::npos);
  std::filesystem::remove(helpers.Dir / "hang");
  answer(7, "");
  EXPECT_NE(probe().find("завершилась с кодом 7"), std::string::npos);
  answer(0, "");
  EXPECT_EQ(probe(), "") << "the server answers again";
  EXPECT_EQ(runs(), 10);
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

// An attempt that does not end (a device that never opens) is the device's
// error once kMusicOpenTimeout has passed, told as any failed device; no
// other attempt starts beside it, and once it ends after all its outcome is
// taken at the next ask.
TEST(MusicModulePlayer, AnOpenThatDoesNotEndInTimeIsAFailedDeviceUntilItEnds) {
  TFakeWorld world;
  world.hold = true;
  TMusicModulePlayer player = world.Player("/nonexistent/kvarnus-music.so");
  TMusicTries tries;
  for (int second = 0; second < 4; ++second) {
    SCOPED_TRACE(second);
    EXPECT_EQ(OpenError(player), "pending");
    try {
      player.Open(kTune);
    } catch (const TMediaError& e) {
      EXPECT_FALSE(tries.ShouldTell(e)) << "nothing has failed yet";
    }
    EXPECT_FALSE(player.RemembersFailure());
    world.now += std::chrono::seconds(1);
  }
  const std::string late = OpenError(player);
  EXPECT_EQ(late, "Не удалось открыть звуковое устройство: оно не ответило за 4 с.");
  EXPECT_TRUE(player.RemembersFailure());
  world.now += std::chrono::seconds(5);
  EXPECT_FALSE(player.RemembersFailure());
  EXPECT_EQ(OpenError(player), late) << "the attempt is still under way";
  EXPECT_EQ(world.probes, 0);

  // It ends after all: its answer comes at once, and the next attempt only
  // after the pause.
  const std::function<void()> attempt = std::move(world.held);
  attempt();
  EXPECT_FALSE(player.RemembersFailure());
  EXPECT_EQ(OpenError(player), "нет устройства");
  EXPECT_EQ(world.probes, 1);
  EXPECT_TRUE(player.RemembersFailure());
  world.now += std::chrono::seconds(5);
  EXPECT_EQ(OpenError(player), "pending");
  EXPECT_TRUE(world.held != nullptr);
}

// The device check runs beside the game: Open has come back while the check
// is still waiting for its device, and a later Open takes its answer.
TEST(MusicModulePlayer, TheGameDoesNotWaitForTheDeviceCheck) {
  TFakeHelpers helpers;
  const std::string dir = helpers.Dir.string();
  ASSERT_EQ(mkfifo((helpers.Dir / "release").c_str(), 0600), 0);
  // Busy, but only once the test lets it answer.
  const std::string helper =
      helpers.Write("probe", "echo $$ >" + dir + "/pid.new; mv " + dir + "/pid.new " + dir +
                                 "/pid; read x <" + dir + "/release; echo занято; exit 2");
  TMusicModulePlayer player(
      "/nonexistent/kvarnus-music.so",
      TMusicModulePlayer::RememberingProbe(helper, [] { return music::TSoundSetup{}; }));
  alarm(20);
  EXPECT_EQ(OpenError(player), "pending");
  while (helpers.Read("pid").empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const int pid = std::stoi(helpers.Read("pid"));
  EXPECT_EQ(OpenError(player), "pending");
  EXPECT_EQ(::kill(pid, 0), 0) << "the check is still waiting";
  std::ofstream(helpers.Dir / "release") << "\n";
  EXPECT_EQ(OpenErrorOnceEnded(player),
            "Не удалось открыть звуковое устройство (ALSA, «default»): занято.");
  EXPECT_TRUE(player.RemembersFailure());
}

// ALSA's file plugin writing into a pipe that nobody reads (a streaming
// set-up whose reader has stopped): the device check passes, as it only opens
// and closes the device, and the device's set-up waits on the pipe for good.
// The game is told, and goes on.
TEST(MusicModulePlayer, ADeviceThatNeverOpensIsTheMusicsError) {
  TFakeHelpers helpers;
  std::filesystem::create_directories(helpers.Dir / "home");
  const std::string pipe = (helpers.Dir / "stream").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::ofstream(helpers.Dir / "home/.asoundrc")
      << "pcm.!default { type file slave.pcm \"null\" file \"" << pipe << "\" format \"raw\" }\n";
  setenv("HOME", (helpers.Dir / "home").c_str(), 1);
  unsetenv("ALSA_CONFIG_PATH");
  ASSERT_EQ(TMusicModulePlayer::ProbeDefaultDevice(KVARNUS_SOUND_PROBE), "") << "the check passes";

  TMusicModulePlayer player(KVARNUS_MUSIC_MODULE,
                            TMusicModulePlayer::RememberingProbe(KVARNUS_SOUND_PROBE));
  EXPECT_EQ(OpenErrorOnceEnded(player),
            "Не удалось открыть звуковое устройство: оно не ответило за 4 с.");
  EXPECT_TRUE(player.RemembersFailure());
  EXPECT_EQ(player.Length(), 0);
  EXPECT_EQ(player.Position(), 0);
  player.Play();
}
