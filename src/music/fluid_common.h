#pragma once
// What the music player and the offline renderer share: the synthesiser's
// objects with their owners, and keeping the audio libraries quiet. Every
// step that can fail throws TMediaError with a message for the player.
#include <memory>
#include <string>
#include <vector>

#include <fluidsynth.h>

#include "music/midi_file.h"
#include "music/midi_sequencer.h"
#include "music/sound_font.h"

namespace music {

template <auto Delete>
struct TFluidDeleter {
  template <class T>
  void operator()(T* object) const {
    Delete(object);
  }
};
using TSettingsPtr = std::unique_ptr<fluid_settings_t, TFluidDeleter<delete_fluid_settings>>;
using TSynthPtr = std::unique_ptr<fluid_synth_t, TFluidDeleter<delete_fluid_synth>>;

// FluidSynth's log and ALSA's error reports go nowhere instead of to the
// console. FluidSynth's errors are kept, per thread, for the next message.
void QuietAudioLibraries();
void ForgetSynthErrors();
// The errors FluidSynth reported on this thread since the last Forget, or "".
std::string SynthErrors();

// The synthesiser's output gain, the music's loudness; every synthesiser the
// game makes, for the sound card or into memory, gets its settings here.
inline constexpr double kSynthGain = 0.9;
// The most voices sounding at once. Each costs the audio thread about as much
// as the rest of the synthesiser: FluidSynth's own 256, all in use (a file
// that strikes a note a millisecond), took 7% of a core; 64 take 2%. The
// game's tune sounds 22 at its fullest.
inline constexpr int kSynthPolyphony = 64;
TSettingsPtr NewSettings();
TSynthPtr NewSynth(fluid_settings_t* settings);
void LoadSoundFont(fluid_synth_t* synth, const std::string& path);
// The next `frames` stereo frames of the synthesiser, interleaved L, R, with
// the sequencer's events sent as they fall due.
std::vector<float> RenderFrames(fluid_synth_t* synth, TMidiSequencer& sequencer, int frames);

}  // namespace music
