#pragma once
// The audio thread that plays the synthesiser on ALSA's device, in place of
// FluidSynth's own ALSA driver. That one, when a write fails, prepares the
// device and writes again until the period is written, and nothing ends that
// loop: PipeWire's ALSA plugin, once its server has gone, fails every write
// at once and takes every prepare, so the thread spun for good (a whole core,
// and some hundred megabytes a second that the plugin kept), and deleting the
// driver waited for it for ever. Here a device that fails again right after
// it was prepared counts as gone: the thread ends, the device stops taking
// sound and the player builds a new one (TDeviceWatch).
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

namespace music {

// Writes `frames` frames with `write(offset, count)` (the frames the device
// took, or ALSA's negative error), recovering from an error with
// `recover(error)` (0 once the device is ready again). False when the device
// is gone, or once `stop` is set: an error it does not recover from, or a
// write failing again after a recovery with nothing taken in between.
template <class TWrite, class TRecover>
bool WritePeriod(int frames, const std::atomic<bool>& stop, TWrite&& write, TRecover&& recover) {
  bool recovered = false;
  for (int offset = 0; offset < frames;) {
    if (stop.load(std::memory_order_relaxed)) return false;
    const long taken = write(offset, frames - offset);
    if (taken >= 0) {
      offset += static_cast<int>(taken);
      recovered = false;
      continue;
    }
    if (recovered || recover(static_cast<int>(taken)) < 0) return false;
    recovered = true;
  }
  return true;
}

// How long stopping the audio thread waits for it. A period is written in a
// few milliseconds; a thread still in the device after this is stuck there
// (a sound server stopped, a pipe nobody reads) and is left to end by itself.
inline constexpr std::chrono::milliseconds kAudioThreadStopWait{1000};

class TAlsaOutput {
 public:
  // Opens the device the settings name (audio.alsa.device, at
  // synth.sample-rate, in audio.periods periods of audio.period-size frames)
  // and starts the thread that asks `render` for sound, period by period, the
  // way FluidSynth's drivers do. `keep` (what `data` points into, if anything)
  // lives as long as the thread. Null when the device does not open; why goes
  // to FluidSynth's log.
  static std::unique_ptr<TAlsaOutput> Open(fluid_settings_t* settings, fluid_audio_func_t render,
                                           void* data, std::shared_ptr<void> keep = nullptr);
  // Stops the thread, which closes the device, and waits for it up to
  // kAudioThreadStopWait. A thread stuck in a write is left to it: it asks
  // `render` for nothing more, and closes the device and lets `keep` go
  // whenever the write returns. Never waits longer.
  ~TAlsaOutput();
  TAlsaOutput(const TAlsaOutput&) = delete;
  TAlsaOutput& operator=(const TAlsaOutput&) = delete;

  // What the audio thread uses, shared with it.
  struct TThread;

 private:
  explicit TAlsaOutput(std::shared_ptr<TThread> state) : state_(std::move(state)) {}

  std::shared_ptr<TThread> state_;
  std::thread thread_;
};

}  // namespace music
