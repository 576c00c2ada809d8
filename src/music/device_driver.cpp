#include "music/device_driver.h"

#include <mutex>
#include <system_error>
#include <thread>

#include "music/alsa_config_cache.h"
#include "music/real_time_pace.h"

namespace music {

// The synthesiser and the sequencer that feeds it, until the driver is let
// go; silence from then on, until its audio thread ends. A driver let go
// never touches either again, so two drivers never play them at once, and the
// next one takes the sequencer up where this one left it.
struct TDeviceDriver::TFeed {
  std::mutex Lock;
  fluid_synth_t* Synth;
  TMidiSequencer* Sequencer;
  std::shared_ptr<std::atomic<int64_t>> Frames;
  TRealTimePace Pace;  // the audio thread's own

  TFeed(fluid_synth_t* synth, TMidiSequencer* sequencer,
        std::shared_ptr<std::atomic<int64_t>> frames, double sampleRate)
      : Synth(synth), Sequencer(sequencer), Frames(std::move(frames)), Pace(sampleRate) {}

  void Cut() {
    const std::lock_guard<std::mutex> lock(Lock);
    Synth = nullptr;
    Sequencer = nullptr;
  }

  static int Render(void* data, int frames, int nfx, float* fx[], int nout, float* out[]) {
    auto* feed = static_cast<TFeed*>(data);
    const int result = Synthesise(feed, frames, nfx, fx, nout, out);
    // A device that takes sound faster than it plays it waits here, with the
    // feed free for whoever would cut it.
    const TRealTimePace::TClock::duration wait =
        feed->Pace.Take(frames, TRealTimePace::TClock::now());
    if (wait > TRealTimePace::TClock::duration::zero()) std::this_thread::sleep_for(wait);
    return result;
  }

  static int Synthesise(TFeed* feed, int frames, int nfx, float* fx[], int nout, float* out[]) {
    const std::lock_guard<std::mutex> lock(feed->Lock);
    if (!feed->Synth) return FLUID_OK;
    feed->Frames->fetch_add(frames, std::memory_order_relaxed);
    // The buffers a step writes: the driver's, moved on by the step's offset.
    constexpr int kMaxBuffers = 16;
    if (nfx > kMaxBuffers || nout > kMaxBuffers) {
      // Too many to move on: the period's events go out at its start.
      feed->Sequencer->Pull(feed->Synth, frames, [](int, int) { return FLUID_OK; });
      return fluid_synth_process(feed->Synth, frames, nfx, fx, nout, out);
    }
    float* fxAt[kMaxBuffers];
    float* outAt[kMaxBuffers];
    return feed->Sequencer->Pull(feed->Synth, frames, [&](int offset, int count) {
      for (int i = 0; i < nfx; ++i) fxAt[i] = fx[i] + offset;
      for (int i = 0; i < nout; ++i) outAt[i] = out[i] + offset;
      return fluid_synth_process(feed->Synth, count, nfx, fxAt, nout, outAt);
    });
  }
};

struct TDeviceDriver::TRebuild {
  std::mutex Lock;
  bool Done = false;
  bool Abandoned = false;          // the player has gone meanwhile
  std::shared_ptr<TFeed> OldFeed;  // the driver's being replaced, cut by the rebuild
  std::shared_ptr<TFeed> Feed;     // set before the device is opened
  TOutputPtr Driver;               // null when the device did not open
};

namespace {

double SampleRate(fluid_settings_t* settings) {
  double rate = 44100;
  fluid_settings_getnum(settings, "synth.sample-rate", &rate);
  return rate;
}

// The feed lives as long as the driver's audio thread, which may outlive the
// driver, stuck in the device.
TDeviceDriver::TOutputPtr NewDriver(fluid_settings_t* settings,
                                    const std::shared_ptr<TDeviceDriver::TFeed>& feed) {
  return TAlsaOutput::Open(settings, &TDeviceDriver::TFeed::Render, feed.get(), feed);
}

}  // namespace

TDeviceDriver::TDeviceDriver(TSettings settings, fluid_synth_t* synth, TMidiSequencer* sequencer)
    : settings_(std::move(settings)),
      synth_(synth),
      sequencer_(sequencer),
      sampleRate_(SampleRate(settings_.get())),
      frames_(std::make_shared<std::atomic<int64_t>>(0)),
      watch_([this] { StartRebuild(); }) {}

TDeviceDriver::~TDeviceDriver() {
  // The driver's audio thread may be stuck in the device and outlive it (it
  // is waited for only so long): it plays the synthesiser no more from here.
  if (feed_) feed_->Cut();
  if (!rebuild_) return;
  const std::lock_guard<std::mutex> lock(rebuild_->Lock);
  rebuild_->Abandoned = true;
  // Neither driver of a rebuild still under way may play the synthesiser
  // once it has gone.
  for (const auto& feed : {rebuild_->OldFeed, rebuild_->Feed})
    if (feed) feed->Cut();
}

bool TDeviceDriver::Start() {
  feed_ = std::make_shared<TFeed>(synth_, sequencer_, frames_, sampleRate_);
  driver_ = NewDriver(settings_.get(), feed_);
  return driver_ != nullptr;
}

void TDeviceDriver::Look(TDeviceWatch::TClock::time_point now) {
  TakeRebuilt();
  watch_.Look(now, frames_->load(std::memory_order_relaxed));
}

void TDeviceDriver::TakeRebuilt() {
  if (!rebuild_) return;
  const std::shared_ptr<TRebuild> rebuild = rebuild_;
  {
    const std::lock_guard<std::mutex> lock(rebuild->Lock);
    if (!rebuild->Done) return;
    feed_ = std::move(rebuild->Feed);
    driver_ = std::move(rebuild->Driver);
  }
  rebuild_.reset();
}

void TDeviceDriver::StartRebuild() {
  if (rebuild_) return;  // the last one is still waiting for the device
  auto rebuild = std::make_shared<TRebuild>();
  rebuild->OldFeed = feed_;
  auto feed = std::make_shared<TFeed>(synth_, sequencer_, frames_, sampleRate_);
  try {
    std::thread([old = std::move(driver_), oldFeed = std::move(feed_), rebuild, feed,
                 settings = settings_]() mutable {
      // The old driver may be in the middle of a period: the cut waits for
      // it here, never on the game's thread.
      if (oldFeed) oldFeed->Cut();
      old.reset();
      oldFeed.reset();
      {
        const std::lock_guard<std::mutex> lock(rebuild->Lock);
        if (rebuild->Abandoned) return;
        rebuild->Feed = feed;
      }
      // ALSA reads its configuration again: the server may have come or gone.
      ForgetAlsaConfigurationIfSoundSetupChanged();
      TOutputPtr driver = NewDriver(settings.get(), feed);
      const std::lock_guard<std::mutex> lock(rebuild->Lock);
      if (rebuild->Abandoned) return;  // the new driver goes with this thread
      rebuild->Driver = std::move(driver);
      rebuild->Done = true;
    }).detach();
  } catch (const std::system_error&) {
    return;  // no thread to spare; the watch asks again later
  }
  rebuild_ = std::move(rebuild);
}

}  // namespace music
