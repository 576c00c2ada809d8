#include "music/alsa_output.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <system_error>

namespace music {
namespace {

struct TPcmCloser {
  void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using TPcmPtr = std::unique_ptr<snd_pcm_t, TPcmCloser>;

std::string StringSetting(fluid_settings_t* settings, const char* name, const char* fallback) {
  char* value = nullptr;
  if (fluid_settings_dupstr(settings, name, &value) != FLUID_OK || !value) return fallback;
  std::string result = value;
  fluid_free(value);
  return result.empty() ? fallback : result;
}

int IntSetting(fluid_settings_t* settings, const char* name, int fallback) {
  int value = fallback;
  fluid_settings_getint(settings, name, &value);
  return value > 0 ? value : fallback;
}

// Two interleaved channels of `format` at exactly `rate` (the synthesiser's
// pitch and the audio thread's pace go by it), periods as near as the device
// allows; the period's frames, or ALSA's error.
long SetUp(snd_pcm_t* pcm, snd_pcm_format_t format, unsigned rate, snd_pcm_uframes_t period,
           unsigned periods) {
  snd_pcm_hw_params_t* hw;
  snd_pcm_hw_params_alloca(&hw);
  int error;
  if ((error = snd_pcm_hw_params_any(pcm, hw)) < 0 ||
      (error = snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED)) < 0 ||
      (error = snd_pcm_hw_params_set_format(pcm, hw, format)) < 0 ||
      (error = snd_pcm_hw_params_set_channels(pcm, hw, 2)) < 0 ||
      (error = snd_pcm_hw_params_set_rate(pcm, hw, rate, 0)) < 0 ||
      (error = snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, nullptr)) < 0 ||
      (error = snd_pcm_hw_params_set_periods_near(pcm, hw, &periods, nullptr)) < 0 ||
      (error = snd_pcm_hw_params(pcm, hw)) < 0)
    return error;
  // The device starts playing once a period is there, and wakes the thread
  // whenever a period is free.
  snd_pcm_sw_params_t* sw;
  snd_pcm_sw_params_alloca(&sw);
  if ((error = snd_pcm_sw_params_current(pcm, sw)) < 0 ||
      (error = snd_pcm_sw_params_set_start_threshold(pcm, sw, period)) < 0 ||
      (error = snd_pcm_sw_params_set_avail_min(pcm, sw, period)) < 0 ||
      (error = snd_pcm_sw_params(pcm, sw)) < 0)
    return error;
  return static_cast<long>(period);
}

}  // namespace

struct TAlsaOutput::TThread {
  TThread(snd_pcm_t* pcm, snd_pcm_format_t format, int periodFrames, fluid_audio_func_t render,
          void* data, std::shared_ptr<void> keep)
      : pcm(pcm),
        format(format),
        periodFrames(periodFrames),
        render(render),
        data(data),
        keep(std::move(keep)) {}

  // The thread's body: plays until stopped or the device has gone, then
  // closes the device, on this thread, since closing may write too.
  void Run();
  void Play();

  snd_pcm_t* const pcm;
  const snd_pcm_format_t format;
  const int periodFrames;
  const fluid_audio_func_t render;
  void* const data;
  std::shared_ptr<void> keep;  // the thread's own
  std::atomic<bool> stop{false};
  std::mutex lock;  // guards done
  std::condition_variable ended;
  bool done = false;
};

std::unique_ptr<TAlsaOutput> TAlsaOutput::Open(fluid_settings_t* settings,
                                               fluid_audio_func_t render, void* data,
                                               std::shared_ptr<void> keep) {
  const std::string device = StringSetting(settings, "audio.alsa.device", "default");
  double rate = 44100;
  fluid_settings_getnum(settings, "synth.sample-rate", &rate);
  const int periodFrames = IntSetting(settings, "audio.period-size", 64);
  const int periods = IntSetting(settings, "audio.periods", 16);

  // Opened without waiting for a device another program holds, then written
  // to blocking, so that the device sets the thread's pace.
  snd_pcm_t* opened = nullptr;
  int error = snd_pcm_open(&opened, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  if (error < 0) {
    fluid_log(FLUID_ERR, "Failed to open the \"%s\" audio device: %s", device.c_str(),
              snd_strerror(error));
    return nullptr;
  }
  TPcmPtr pcm(opened);
  // Floats as the synthesiser makes them where the device takes them (a
  // sound server, ALSA's conversions), 16-bit samples otherwise.
  snd_pcm_format_t format = SND_PCM_FORMAT_FLOAT;
  long period =
      SetUp(pcm.get(), format, static_cast<unsigned>(std::lround(rate)), periodFrames, periods);
  if (period < 0) {
    format = SND_PCM_FORMAT_S16;
    period =
        SetUp(pcm.get(), format, static_cast<unsigned>(std::lround(rate)), periodFrames, periods);
  }
  if (period <= 0 || (error = snd_pcm_nonblock(pcm.get(), 0)) < 0) {
    fluid_log(FLUID_ERR, "Failed to set up the \"%s\" audio device: %s", device.c_str(),
              snd_strerror(period < 0 ? static_cast<int>(period) : error));
    return nullptr;
  }
  auto state = std::make_shared<TAlsaOutput::TThread>(pcm.get(), format, static_cast<int>(period),
                                                      render, data, std::move(keep));
  std::unique_ptr<TAlsaOutput> output(new TAlsaOutput(state));
  try {
    output->thread_ = std::thread([state] { state->Run(); });
  } catch (const std::system_error&) {
    fluid_log(FLUID_ERR, "Failed to start the audio thread");
    return nullptr;  // the device is closed here, with no thread to stop
  }
  pcm.release();
  return output;
}

TAlsaOutput::~TAlsaOutput() {
  if (!thread_.joinable()) return;
  state_->stop.store(true, std::memory_order_relaxed);
  std::unique_lock<std::mutex> lock(state_->lock);
  if (state_->ended.wait_for(lock, kAudioThreadStopWait, [this] { return state_->done; })) {
    lock.unlock();
    thread_.join();
  } else {
    thread_.detach();
  }
}

void TAlsaOutput::TThread::Run() {
  pthread_setname_np(pthread_self(), "alsa-audio");
  // A write into a pipe whose reader has gone (ALSA's file plugin) raises
  // SIGPIPE in the thread that wrote, and that would end the whole game.
  // Blocked here, where the device is written and closed, it stays pending
  // on this thread until it ends, and the write fails with EPIPE instead.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  Play();
  snd_pcm_close(pcm);
  // Let go before saying so: whoever waits for the end may free what it owns.
  keep.reset();
  const std::lock_guard<std::mutex> guard(lock);
  done = true;
  ended.notify_all();
}

void TAlsaOutput::TThread::Play() {
  const int frames = periodFrames;
  std::vector<float> left(frames), right(frames), floats;
  std::vector<int16_t> shorts;
  if (format == SND_PCM_FORMAT_FLOAT)
    floats.resize(2 * static_cast<size_t>(frames));
  else
    shorts.resize(2 * static_cast<size_t>(frames));
  const auto write = [&](int offset, int count) -> long {
    if (format == SND_PCM_FORMAT_FLOAT)
      return snd_pcm_writei(pcm, floats.data() + 2 * offset, count);
    return snd_pcm_writei(pcm, shorts.data() + 2 * offset, count);
  };
  const auto recover = [&](int error) { return snd_pcm_recover(pcm, error, 1); };

  if (snd_pcm_prepare(pcm) < 0) return;
  while (!stop.load(std::memory_order_relaxed)) {
    // The buffers come zeroed: a feed that is cut off writes nothing.
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
    float* out[2] = {left.data(), right.data()};
    render(data, frames, 0, nullptr, 2, out);
    for (int i = 0; i < frames; ++i) {
      if (format == SND_PCM_FORMAT_FLOAT) {
        floats[2 * i] = left[i];
        floats[2 * i + 1] = right[i];
      } else {
        shorts[2 * i] =
            static_cast<int16_t>(std::lrint(std::clamp(left[i], -1.0f, 1.0f) * 32767.0f));
        shorts[2 * i + 1] =
            static_cast<int16_t>(std::lrint(std::clamp(right[i], -1.0f, 1.0f) * 32767.0f));
      }
    }
    // A device gone for good ends the thread; a new one is built instead.
    if (!WritePeriod(frames, stop, write, recover)) return;
  }
}

}  // namespace music
