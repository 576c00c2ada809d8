// kvarnus-sound-probe: tries ALSA's default playback device, the one the music
// module plays through, without waiting, and closes it again. The game runs
// it before it loads the music (TMusicModulePlayer::ProbeDefaultDevice), so
// that ALSA and whatever its plugins bring (the sound server's client
// libraries and theirs, some of which never unload) live and die here and
// never in the game when there is no device to play on. Being a new process
// each time, it reads ALSA's configuration afresh, and so finds a sound
// server that started after the game.
//
// Exit status:
//   0  the device opened; nothing is written
//   1  it did not; why, in a few of the player's words, on standard output
//      (the game puts them into its own message)
//   2  as 1, but the device is busy with another program: that may change
//      at any moment, whatever else stays as it was
// Only ALSA and the C++ runtime are linked.
#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool IsBusy(int result) { return result == -EBUSY || result == -EAGAIN; }

// ALSA's answer in the player's words where there are common ones.
std::string DeviceReason(int result) {
  if (IsBusy(result)) return "устройство занято другой программой";
  switch (-result) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return "звуковая карта не найдена";
    case EACCES:
    case EPERM: return "нет доступа к устройству";
    default: return snd_strerror(result);
  }
}

}  // namespace

int main() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  snd_pcm_t* device = nullptr;
  const int result = snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  if (result == 0) {
    snd_pcm_close(device);
    return 0;
  }
  const std::string why = DeviceReason(result);
  std::fwrite(why.data(), 1, why.size(), stdout);
  return IsBusy(result) ? 2 : 1;
}
