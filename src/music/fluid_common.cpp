#include "music/fluid_common.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <mutex>

#include "core/platform.h"

namespace music {
namespace {

thread_local std::string synthErrors;

void KeepFluidError(int level, const char* message, void*) {
  if (level > FLUID_ERR || message == nullptr) return;
  // The sequencer's events go in on the audio thread, where nothing clears
  // these: enough for a message, never a growing heap.
  if (synthErrors.size() > 4096) return;
  if (!synthErrors.empty()) synthErrors += "; ";
  synthErrors += message;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

std::string Quoted(const std::string& text) { return "«" + text + "»"; }

std::string WithReason(std::string message) {
  const std::string reason = SynthErrors();
  if (!reason.empty()) message += " (" + reason + ")";
  return message + ".";
}

}  // namespace

void QuietAudioLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
      fluid_set_log_function(level, KeepFluidError, nullptr);
    }
    snd_lib_error_set_handler(IgnoreAlsaError);
  });
}

void ForgetSynthErrors() { synthErrors.clear(); }

std::string SynthErrors() { return synthErrors; }

TSettingsPtr NewSettings() {
  TSettingsPtr settings(new_fluid_settings());
  if (!settings)
    throw TMediaError(WithReason("Не удалось создать настройки синтезатора FluidSynth"));
  // FluidSynth's own gain of 0.2 leaves the tune near -31 dBFS, far quieter
  // than anything else on the desktop. 0.9 brings it to about -18 dBFS RMS
  // with its loudest sample about 2.4 dB below full scale. Set here, the
  // sound card and the offline render play at the same level.
  fluid_settings_setnum(settings.get(), "synth.gain", kSynthGain);
  fluid_settings_setint(settings.get(), "synth.polyphony", kSynthPolyphony);
  return settings;
}

TSynthPtr NewSynth(fluid_settings_t* settings) {
  TSynthPtr synth(new_fluid_synth(settings));
  if (!synth) throw TMediaError(WithReason("Не удалось запустить синтезатор FluidSynth"));
  return synth;
}

void LoadSoundFont(fluid_synth_t* synth, const std::string& path) {
  if (path.empty()) {
    std::string message = "Не найден звуковой банк General MIDI: нет ни одного из файлов";
    for (const std::string& candidate : GeneralMidiSoundFonts()) message += " " + Quoted(candidate);
    throw TMediaError(message + ".");
  }
  if (fluid_synth_sfload(synth, path.c_str(), 1) == FLUID_FAILED) {
    throw TMediaError(WithReason("Не удалось загрузить звуковой банк " + Quoted(path)));
  }
}

std::vector<float> RenderFrames(fluid_synth_t* synth, TMidiSequencer& sequencer, int frames) {
  std::vector<float> samples(2 * static_cast<size_t>(std::max(frames, 0)));
  sequencer.Pull(synth, frames, [&](int offset, int count) {
    return fluid_synth_write_float(synth, count, samples.data(), 2 * offset, 2, samples.data(),
                                   2 * offset + 1, 2);
  });
  return samples;
}

}  // namespace music
