#include "music/fluid_media_player.h"

#include <cmath>

#include "core/music_retry.h"
#include "music/alsa_config_cache.h"
#include "music/alsa_output.h"
#include "music/device_driver.h"
#include "music/fluid_common.h"
#include "music/offline_render.h"

using namespace music;

struct TFluidMediaPlayer::TImpl {
  // Declared in the order of creation, so that they are destroyed backwards:
  // the audio thread is cut off before the sequencer and the synthesiser go.
  std::shared_ptr<fluid_settings_t> Settings;
  TSynthPtr Synth;
  std::unique_ptr<TMidiSequencer> Sequencer;
  std::unique_ptr<TDeviceDriver> Device;  // on the sound card only

  // Feeds the device nothing: the buffers come zeroed.
  static int Silence(void*, int, int, float*[], int, float*[]) { return FLUID_OK; }
};

namespace {

// Why the audio device could not be opened, for the player.
std::string DeviceError(fluid_settings_t* settings) {
  std::string message = "Не удалось открыть звуковое устройство";
  char* driver = nullptr;
  if (fluid_settings_dupstr(settings, "audio.driver", &driver) == FLUID_OK && driver) {
    message += std::string(" (драйвер ") + driver + ")";
    fluid_free(driver);
  }
  const std::string reason = SynthErrors();
  return message + (reason.empty() ? "." : ": " + reason + ".");
}

}  // namespace

TFluidMediaPlayer::TFluidMediaPlayer(TAudioOutput output) : output_(output) {}

TFluidMediaPlayer::~TFluidMediaPlayer() = default;

void TFluidMediaPlayer::Open(const std::string& relativePath) {
  impl_.reset();
  QuietAudioLibraries();
  ForgetSynthErrors();

  TMidiFile midi = files_.Read(relativePath);
  auto impl = std::make_unique<TImpl>();
  impl->Settings = NewSettings();
  if (output_ == TAudioOutput::Offline) {
    fluid_settings_setnum(impl->Settings.get(), "synth.sample-rate", kRenderSampleRate);
  } else {
    // Named rather than left to FluidSynth's build, so that the device the
    // game checks before loading the music is the one played through.
    fluid_settings_setstr(impl->Settings.get(), "audio.driver", "alsa");
  }

  // The device before the synthesiser and the soundfont, which take
  // megabytes: without a sound card a failing Open stays cheap and small.
  if (output_ == TAudioOutput::Device) {
    ForgetAlsaConfigurationIfSoundSetupChanged();
    // Opened as the music will be (TAlsaOutput), writing silence.
    const std::unique_ptr<TAlsaOutput> probe =
        TAlsaOutput::Open(impl->Settings.get(), &TImpl::Silence, nullptr);
    if (!probe) throw TMediaDeviceError(DeviceError(impl->Settings.get()));
  }
  impl->Synth = NewSynth(impl->Settings.get());
  double sampleRate = kRenderSampleRate;
  fluid_settings_getnum(impl->Settings.get(), "synth.sample-rate", &sampleRate);
  impl->Sequencer = std::make_unique<TMidiSequencer>(std::move(midi.Sequence), sampleRate);
  if (output_ == TAudioOutput::Device) {
    impl->Device =
        std::make_unique<TDeviceDriver>(impl->Settings, impl->Synth.get(), impl->Sequencer.get());
    if (!impl->Device->Start()) throw TMediaDeviceError(DeviceError(impl->Settings.get()));
  }

  LoadSoundFont(impl->Synth.get(), FindGeneralMidiSoundFont());
  impl_ = std::move(impl);
}

void TFluidMediaPlayer::Play() {
  if (impl_) impl_->Sequencer->Play();
}

int64_t TFluidMediaPlayer::Length() { return impl_ ? impl_->Sequencer->Length() : 0; }

int64_t TFluidMediaPlayer::Position() {
  if (!impl_) return 0;
  if (impl_->Device) impl_->Device->Look(TDeviceWatch::TClock::now());
  return impl_->Sequencer->Position();
}

std::vector<float> TFluidMediaPlayer::Render(double seconds) {
  if (!impl_ || output_ != TAudioOutput::Offline) return {};
  return RenderFrames(impl_->Synth.get(), *impl_->Sequencer,
                      static_cast<int>(std::lround(seconds * kRenderSampleRate)));
}
