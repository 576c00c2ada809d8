#include "music/music_module_player.h"

#include "music/alsa_config_cache.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA's answer in the player's words where there are common ones.
std::string DeviceReason(int result) {
  switch (-result) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return "звуковая карта не найдена";
    case EBUSY:
    case EAGAIN:
      return "устройство занято другой программой";
    case EACCES:
    case EPERM:
      return "нет доступа к устройству";
    default:
      return snd_strerror(result);
  }
}

}  // namespace

TMusicModulePlayer::TMusicModulePlayer(std::string modulePath, TDeviceProbe probe, TClock now)
    : modulePath_(std::move(modulePath)), probe_(std::move(probe)), now_(std::move(now)) {}

// The module stays loaded until the process ends: the libraries under it keep
// threads and exit handlers of their own and do not all expect to go earlier.
TMusicModulePlayer::~TMusicModulePlayer() = default;

void TMusicModulePlayer::Open(const std::string& relativePath) {
  if (!moduleError_.empty()) throw TMediaError(moduleError_);
  const auto attempted = now_();
  deviceFailure_.ThrowIfRecent(attempted);
  if (!player_) {
    const std::string why = probe_();
    if (!why.empty()) deviceFailure_.Fail(why, attempted);
    deviceFailure_.Forget();
    LoadModule();
  }
  try {
    player_->Open(relativePath);
  } catch (const TMediaDeviceError& e) {
    deviceFailure_.Fail(e.what(), attempted);
  }
  deviceFailure_.Forget();
}

void TMusicModulePlayer::LoadModule() {
  void* module = dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL);
  auto* make = module ? reinterpret_cast<TNewMediaPlayerFunction*>(dlsym(module, kNewMediaPlayerSymbol))
                      : nullptr;
  if (!make) {
    const char* reason = dlerror();
    moduleError_ = "Не удалось загрузить модуль музыки «" + modulePath_ + "»" +
                   (reason ? std::string(": ") + reason : std::string()) + ".";
    if (module) dlclose(module);
    throw TMediaError(moduleError_);
  }
  player_.reset(make());
}

void TMusicModulePlayer::Play() {
  if (player_) player_->Play();
}

int64_t TMusicModulePlayer::Length() { return player_ ? player_->Length() : 0; }

int64_t TMusicModulePlayer::Position() { return player_ ? player_->Position() : 0; }

bool TMusicModulePlayer::RemembersFailure() const {
  return !moduleError_.empty() || deviceFailure_.IsRecent(now_());
}

std::string TMusicModulePlayer::BesideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : program.parent_path()) / "kvarnus-music.so";
}

std::string TMusicModulePlayer::ProbeDefaultDevice() {
  static std::once_flag quiet;
  std::call_once(quiet, [] { snd_lib_error_set_handler(IgnoreAlsaError); });
  // ALSA keeps the configuration it read first, and with it whether
  // "default" is the sound server: that is decided by whether the server ran
  // then. Read afresh once a server or card has come, the server is found.
  music::ForgetAlsaConfigurationIfSoundSetupChanged();
  snd_pcm_t* device = nullptr;
  const int result = snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  if (result == 0) {
    snd_pcm_close(device);
    return "";
  }
  return "Не удалось открыть звуковое устройство (ALSA, «default»): " + DeviceReason(result) + ".";
}
