#pragma once
// What a new sound card or a sound server shows up as, read with a handful of
// stat calls: the entries of /dev/snd, the sound servers' sockets, the
// environment that names them and the configuration files of ALSA and
// PulseAudio. No ALSA here: the game asks it before it tries the device again
// (music/music_module_player.h), and the music module before ALSA reads its
// configuration again (music/alsa_config_cache.h).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "music/file_stamp.h"

namespace music {

// The sound setup as it stands now; two equal ones mean nothing a new device
// or server shows up as has changed in between.
struct TSoundSetup {
  std::vector<std::string> Environment;  // NAME=VALUE of the variables that name them
  std::vector<std::pair<std::string, std::optional<TFileStamp>>> Files;  // missing: nothing
  bool operator==(const TSoundSetup&) const = default;
};
TSoundSetup CurrentSoundSetup();

}  // namespace music
