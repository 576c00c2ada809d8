#pragma once
// The audio driver that plays the synthesiser on the sound card, built again
// when the device stops taking sound (TDeviceWatch): music that stopped with
// its sound server comes back with it, without a word to the player.
//
// A rebuild runs on a thread of its own. Opening a device on a sound server
// that has stopped answering (stopped, not gone) waits until it answers, and
// deleting a driver waits for its audio thread, which may be stuck the same
// way, for up to kAudioThreadStopWait; the game must not wait with them, nor for a period being
// synthesised (the rebuild cuts the old driver off). One rebuild at a time: while one is stuck,
// none is added, and the new driver is taken up once it is there. Once the player has gone, nothing
// plays the synthesiser any more.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include <fluidsynth.h>

#include "music/alsa_output.h"
#include "music/device_watch.h"
#include "music/midi_sequencer.h"

namespace music {

class TDeviceDriver {
 public:
  using TSettings = std::shared_ptr<fluid_settings_t>;
  using TOutputPtr = std::unique_ptr<TAlsaOutput>;

  // Nothing is opened yet. The synthesiser and the sequencer must outlive
  // this driver. The sequencer's events go to the synthesiser as its sound
  // is pulled; it keeps its place in the piece when the driver is rebuilt.
  TDeviceDriver(TSettings settings, fluid_synth_t* synth, TMidiSequencer* sequencer);
  // Cuts the current driver and a rebuild still under way off from the
  // synthesiser, and stops the driver (waiting for its audio thread no
  // longer than kAudioThreadStopWait).
  ~TDeviceDriver();
  TDeviceDriver(const TDeviceDriver&) = delete;
  TDeviceDriver& operator=(const TDeviceDriver&) = delete;

  // Opens the device on this thread. False when it does not open.
  bool Start();
  // Called whenever the game asks the player something (once a second):
  // takes up a driver a rebuild has made, and starts a rebuild when the
  // device has stopped taking sound.
  void Look(TDeviceWatch::TClock::time_point now);

  // What one driver's audio thread plays, and how one rebuild hands over.
  struct TFeed;
  struct TRebuild;

 private:
  void StartRebuild();
  void TakeRebuilt();

  TSettings settings_;
  fluid_synth_t* synth_;
  TMidiSequencer* sequencer_;
  double sampleRate_;
  // Frames the device has taken, counted on the audio threads.
  std::shared_ptr<std::atomic<int64_t>> frames_;
  std::shared_ptr<TFeed> feed_;
  TOutputPtr driver_;                  // after feed_: stopped before its feed goes
  std::shared_ptr<TRebuild> rebuild_;  // the one under way, if any
  TDeviceWatch watch_;
};

}  // namespace music
