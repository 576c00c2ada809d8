#include "music/alsa_output.h"

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
long SetUp(snd_pcm_t* pcm, snd_pcm_format_t format, unsigned rate, snd_pcm_uframes_t period, unsigned periods) {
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

std::unique_ptr<TAlsaOutput> TAlsaOutput::Open(fluid_settings_t* settings, fluid_audio_func_t render, void* data) {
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
    fluid_log(FLUID_ERR, "Failed to open the \"%s\" audio device: %s", device.c_str(), snd_strerror(error));
    return nullptr;
  }
  TPcmPtr pcm(opened);
  // Floats as the synthesiser makes them where the device takes them (a
  // sound server, ALSA's conversions), 16-bit samples otherwise.
  snd_pcm_format_t format = SND_PCM_FORMAT_FLOAT;
  long period = SetUp(pcm.get(), format, static_cast<unsigned>(std::lround(rate)), periodFrames, periods);
  if (period < 0) {
    format = SND_PCM_FORMAT_S16;
    period = SetUp(pcm.get(), format, static_cast<unsigned>(std::lround(rate)), periodFrames, periods);
  }
  if (period <= 0 || (error = snd_pcm_nonblock(pcm.get(), 0)) < 0) {
    fluid_log(FLUID_ERR, "Failed to set up the \"%s\" audio device: %s", device.c_str(),
              snd_strerror(period < 0 ? static_cast<int>(period) : error));
    return nullptr;
  }
  std::unique_ptr<TAlsaOutput> output(new TAlsaOutput(pcm.get(), format, static_cast<int>(period), render, data));
  try {
    output->thread_ = std::thread([raw = output.get()] { raw->Run(); });
  } catch (const std::system_error&) {
    fluid_log(FLUID_ERR, "Failed to start the audio thread");
    output->pcm_ = nullptr;  // closed here, with no thread to stop
    return nullptr;
  }
  pcm.release();
  return output;
}

TAlsaOutput::TAlsaOutput(snd_pcm_t* pcm, snd_pcm_format_t format, int periodFrames, fluid_audio_func_t render,
                         void* data)
    : pcm_(pcm), format_(format), periodFrames_(periodFrames), render_(render), data_(data) {}

TAlsaOutput::~TAlsaOutput() {
  stop_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
  if (pcm_) snd_pcm_close(pcm_);
}

void TAlsaOutput::Run() {
  pthread_setname_np(pthread_self(), "alsa-audio");
  const int frames = periodFrames_;
  std::vector<float> left(frames), right(frames), floats;
  std::vector<int16_t> shorts;
  if (format_ == SND_PCM_FORMAT_FLOAT)
    floats.resize(2 * static_cast<size_t>(frames));
  else
    shorts.resize(2 * static_cast<size_t>(frames));
  const auto write = [&](int offset, int count) -> long {
    if (format_ == SND_PCM_FORMAT_FLOAT) return snd_pcm_writei(pcm_, floats.data() + 2 * offset, count);
    return snd_pcm_writei(pcm_, shorts.data() + 2 * offset, count);
  };
  const auto recover = [&](int error) { return snd_pcm_recover(pcm_, error, 1); };

  if (snd_pcm_prepare(pcm_) < 0) return;
  while (!stop_.load(std::memory_order_relaxed)) {
    // The buffers come zeroed: a feed that is cut off writes nothing.
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
    float* out[2] = {left.data(), right.data()};
    render_(data_, frames, 0, nullptr, 2, out);
    for (int i = 0; i < frames; ++i) {
      if (format_ == SND_PCM_FORMAT_FLOAT) {
        floats[2 * i] = left[i];
        floats[2 * i + 1] = right[i];
      } else {
        shorts[2 * i] = static_cast<int16_t>(std::lrint(std::clamp(left[i], -1.0f, 1.0f) * 32767.0f));
        shorts[2 * i + 1] = static_cast<int16_t>(std::lrint(std::clamp(right[i], -1.0f, 1.0f) * 32767.0f));
      }
    }
    // A device gone for good ends the thread; a new one is built instead.
    if (!WritePeriod(frames, stop_, write, recover)) return;
  }
}

}  // namespace music
