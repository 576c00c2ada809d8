#include "music/offline_render.h"

#include <cmath>

#include "music/fluid_common.h"

using namespace music;

std::vector<float> RenderToSamples(const std::string& midiPath, const std::string& soundFontPath,
                                   double seconds) {
  QuietAudioLibraries();
  ForgetSynthErrors();
  TMidiFile midi = ReadMidiFile(midiPath);

  TSettingsPtr settings = NewSettings();
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kRenderSampleRate);
  TSynthPtr synth = NewSynth(settings.get());
  LoadSoundFont(synth.get(), soundFontPath);
  // Timed by the samples written, not by the clock: rendering runs far
  // faster than real time.
  TMidiSequencer sequencer(std::move(midi.Sequence), kRenderSampleRate);
  sequencer.Play();
  return RenderFrames(synth.get(), sequencer,
                      static_cast<int>(std::lround(seconds * kRenderSampleRate)));
}
