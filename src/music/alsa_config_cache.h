#pragma once
// ALSA keeps the configuration it read first, and with it whether "default"
// is a sound server: that is decided by whether the server ran then. Reading
// it costs some five million instructions, so it is read again only when the
// sound setup (music/sound_setup.h) changed. For whoever opens ALSA devices in
// its own process: the music module, not the game.
namespace music {

// Drops ALSA's cached configuration (so that the next open reads it afresh
// and finds a server started after the game) when the sound setup changed
// since the last call, and on the first call. Safe from any thread, but not
// while another thread is opening a device.
void ForgetAlsaConfigurationIfSoundSetupChanged();

}  // namespace music
