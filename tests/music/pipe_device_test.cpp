// The audio thread on ALSA's file plugin writing into a pipe, as a streaming
// set-up does: a reader that stops reading leaves the thread stuck in its
// write, and stopping the output must not wait for it for ever; a reader
// that goes makes the write fail, and must not end the process with SIGPIPE.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "music/alsa_output.h"
#include "music/device_driver.h"
#include "music/fluid_common.h"
#include "music/midi_sequencer.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Waits for `done` up to `limit`, far beyond what it takes: a guard against
// a hang, not a measure of time.
bool Within(std::chrono::seconds limit, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// What the audio thread is given to play, kept alive by it; the count of its
// calls outlives it.
struct TCalls {
  std::shared_ptr<std::atomic<int>> Count = std::make_shared<std::atomic<int>>(0);
  static int Render(void* data, int, int, float*[], int, float*[]) {
    static_cast<TCalls*>(data)->Count->fetch_add(1);
    return FLUID_OK;
  }
};

class MusicPipeDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kvarnus-pipe-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    fifo_ = (dir_ / "stream").string();
    ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
    // The reader first, so that the plugin's open of the pipe goes through.
    reader_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader_, 0);
    music::QuietAudioLibraries();
    settings_ = music::NewSettings();
    fluid_settings_setstr(settings_.get(), "audio.alsa.device",
                          ("file:FILE=" + fifo_ + ",FORMAT=raw").c_str());
  }
  void TearDown() override {
    if (reader_ >= 0) close(reader_);
    fs::remove_all(dir_);
  }

  std::unique_ptr<music::TAlsaOutput> Open() {
    return music::TAlsaOutput::Open(settings_.get(), &TCalls::Render, calls_.get(), calls_);
  }
  int Unread() const {
    int bytes = 0;
    ioctl(reader_, FIONREAD, &bytes);
    return bytes;
  }
  void Drain() const {
    char buffer[4096];
    while (read(reader_, buffer, sizeof buffer) > 0) {
    }
  }

  fs::path dir_;
  std::string fifo_;
  int reader_ = -1;
  music::TSettingsPtr settings_;
  std::shared_ptr<TCalls> calls_ = std::make_shared<TCalls>();
};

TEST_F(MusicPipeDevice, AThreadStuckInTheDeviceIsLeftAndLetsGoOnceItsWriteReturns) {
  std::unique_ptr<music::TAlsaOutput> output = Open();
  ASSERT_TRUE(output) << "ALSA's file plugin did not open the pipe";
  const int full = fcntl(reader_, F_GETPIPE_SZ);
  ASSERT_TRUE(Within(20s, [&] { return Unread() >= full; }))
      << "the pipe did not fill: " << Unread();

  // Stopped on a thread of the test's, so that a stop that waits for ever
  // fails here instead of hanging the tests.
  auto stopped = std::make_shared<std::promise<void>>();
  std::future<void> done = stopped->get_future();
  std::thread([stopped, out = std::move(output)]() mutable {
    out.reset();
    stopped->set_value();
  }).detach();
  ASSERT_EQ(done.wait_for(20s), std::future_status::ready) << "stopping waited for the stuck write";

  // The thread is still in its write, with what it plays.
  const std::weak_ptr<TCalls> played = calls_;
  const std::shared_ptr<std::atomic<int>> count = calls_->Count;
  const int calls = count->load();
  calls_.reset();
  EXPECT_FALSE(played.expired());
  // Read on, the write returns: the thread asks for no more sound, closes
  // the device and lets go.
  EXPECT_TRUE(Within(20s, [&] {
    Drain();
    return played.expired();
  })) << "the thread did not end once the pipe was read";
  EXPECT_EQ(count->load(), calls) << "sound was asked for after the stop";
}

TEST_F(MusicPipeDevice, AReaderThatHasGoneFailsTheWriteInsteadOfEndingTheProcess) {
  std::unique_ptr<music::TAlsaOutput> output = Open();
  ASSERT_TRUE(output) << "ALSA's file plugin did not open the pipe";
  ASSERT_TRUE(Within(20s, [&] { return Unread() > 0; })) << "nothing was written";
  // The reader goes while the thread writes: without SIGPIPE blocked there,
  // the signal ends this process.
  const int calls = calls_->Count->load();
  close(reader_);
  reader_ = -1;
  // The thread either plays on into the failing pipe or ends; either way
  // this process is still here to stop it.
  EXPECT_TRUE(
      Within(20s, [&] { return calls_->Count->load() > calls + 100 || calls_.use_count() == 1; }));
  output.reset();
  EXPECT_EQ(calls_.use_count(), 1) << "the output was not stopped";
}

// The player going (as at the end of the game) while its driver's thread is
// stuck: the driver lets the synthesiser and the sequencer go at once, and
// the thread, once its write returns, touches neither.
TEST_F(MusicPipeDevice, ADriverStuckInTheDeviceLetsThePlayerGo) {
  fluid_settings_setnum(settings_.get(), "synth.sample-rate", 44100);
  auto shared = std::shared_ptr<fluid_settings_t>(settings_.release(), delete_fluid_settings);
  auto synth = std::make_unique<music::TSynthPtr>(music::NewSynth(shared.get()));
  auto sequencer = std::make_unique<music::TMidiSequencer>(TMidiSequence{96, 96, {}}, 44100);
  auto driver = std::make_unique<music::TDeviceDriver>(shared, synth->get(), sequencer.get());
  ASSERT_TRUE(driver->Start()) << "ALSA's file plugin did not open the pipe";
  const int full = fcntl(reader_, F_GETPIPE_SZ);
  ASSERT_TRUE(Within(20s, [&] { return Unread() >= full; }))
      << "the pipe did not fill: " << Unread();

  auto stopped = std::make_shared<std::promise<void>>();
  std::future<void> done = stopped->get_future();
  std::thread([stopped, gone = std::move(driver)]() mutable {
    gone.reset();
    stopped->set_value();
  }).detach();
  ASSERT_EQ(done.wait_for(20s), std::future_status::ready)
      << "the driver waited for the stuck write";
  sequencer.reset();
  synth.reset();
  // Read on: the thread returns from its write and ends.
  EXPECT_TRUE(Within(20s, [&] {
    Drain();
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
      std::string name;
      std::getline(std::ifstream(task.path() / "comm"), name);
      if (name == "alsa-audio") return false;
    }
    return true;
  })) << "the audio thread did not end once the pipe was read";
}

}  // namespace
