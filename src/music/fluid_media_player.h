#pragma once
// The background music: a MIDI piece played by the FluidSynth synthesiser
// with a General MIDI soundfont. Positions and lengths are in MIDI ticks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/platform.h"
#include "music/midi_file.h"
#include "music/offline_render.h"

enum class TAudioOutput {
  Device,   // the sound card, through FluidSynth's default audio driver
  Offline,  // nowhere: the caller pulls the sound with Render
};

class TFluidMediaPlayer : public IMediaPlayer {
 public:
  // Cheap: nothing is loaded and no device is touched before Open.
  explicit TFluidMediaPlayer(TAudioOutput output = TAudioOutput::Device);
  ~TFluidMediaPlayer() override;
  TFluidMediaPlayer(const TFluidMediaPlayer&) = delete;
  TFluidMediaPlayer& operator=(const TFluidMediaPlayer&) = delete;

  // Reads the piece (a backslash in the path separates folders, relative
  // paths start at the working directory), starts the synthesiser, loads the
  // soundfont and opens the audio device. Closes a piece opened before.
  // Throws TMediaError naming the cause: the file is missing or is not a MIDI
  // file, no soundfont; TMediaDeviceError: no audio device. The device (the
  // ALSA driver's default device) is tried before the synthesiser is built,
  // at every Open: when it is tried again is the game's side's to say
  // (core/music_retry.h). A file that failed is not read again while stat
  // shows it unchanged (TMidiFileSource).
  void Open(const std::string& relativePath) override;
  // Plays on from the current position and returns at once; a piece standing
  // at its end starts again from the beginning. Does nothing before Open.
  void Play() override;
  // The length of the piece in ticks; 0 before Open.
  int64_t Length() override;
  // Ticks played, equal to Length once the piece has ended. On the sound
  // card it also looks whether the device still takes sound, and builds the
  // audio driver again when it has stopped (music::TDeviceWatch): music that
  // stopped with its sound server comes back with it, without a word.
  int64_t Position() override;

  // Offline output only: synthesises the next `seconds` of sound and returns
  // it as interleaved stereo at kRenderSampleRate. Empty otherwise.
  std::vector<float> Render(double seconds);

 private:
  struct TImpl;
  TAudioOutput output_;
  std::unique_ptr<TImpl> impl_;
  // The music file, and the error it gave while it stays unchanged.
  TMidiFileSource files_;
};
