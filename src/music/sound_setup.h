#pragma once
// What a new sound card or a sound server shows up as, read with a handful of
// stat calls: the entries of /dev/snd, the sound servers' sockets, the
// environment that names them and the configuration files of ALSA and
// PulseAudio. ALSA's own configuration is read again only when this changed,
// since reading it costs some five million instructions each time.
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

// Drops ALSA's cached configuration (so that the next open reads it afresh
// and finds a server started after the game) when the sound setup changed
// since the last call, and on the first call. Safe from any thread, but not
// while another thread is opening a device.
void ForgetAlsaConfigurationIfSoundSetupChanged();

}  // namespace music
