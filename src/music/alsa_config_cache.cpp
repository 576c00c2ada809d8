/*
 * Drops ALSA's cached global configuration when the sound setup differs from the one last seen, so
 * that the next device opened reads it afresh.
 */
#include "music/alsa_config_cache.h"

#include <alsa/asoundlib.h>

#include <mutex>

#include "music/sound_setup.h"

namespace music {

void ForgetAlsaConfigurationIfSoundSetupChanged() {
  static std::mutex lock;
  static bool first = true;
  static TSoundSetup last;
  TSoundSetup now = CurrentSoundSetup();
  const std::lock_guard<std::mutex> guard(lock);
  // The first call has nothing to compare with, so it records the setup and frees the cache
  // regardless.
  if (!first && now == last) return;
  first = false;
  last = std::move(now);
  snd_config_update_free_global();
}

}  // namespace music
