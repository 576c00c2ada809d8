#pragma once
// Running the device check, kvarnus-sound-probe, in a process of its own
// (its exit statuses: src/music/sound_probe_main.cpp): bounded in time and in
// what is read of its answer, always reaped. For the thread that opens the
// music, never the game's (music_module_player.h).
#include <chrono>
#include <string>

namespace music {

struct TProbeAnswer {
  std::string Why;  // "" when the device opened; otherwise the player's message
  // The device itself said no: the same answer stands until the sound setup
  // changes. Every other failure (busy, a check that hung or would not run)
  // may go otherwise at the next try.
  bool Stands = false;
};

// Runs `helper`; one that takes longer than `timeout` is killed and said to
// have hung.
TProbeAnswer RunSoundProbe(const std::string& helper, std::chrono::milliseconds timeout);

}  // namespace music
