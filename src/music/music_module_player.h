#pragma once
// The game's music player as the game sees it: FluidSynth and the forty
// libraries it brings are not linked into the game but live in a module of
// their own, kvarnus-music.so beside the program, loaded the first time the
// music is opened, after the first picture is on the screen. Without a sound
// card the module is never loaded at all: the audio device is tried first,
// and not here but in a short-lived program of its own, kvarnus-sound-probe
// beside the game (src/music/sound_probe_main.cpp), so that ALSA and the
// sound server's libraries it brings, some of which never unload, stay out
// of the game when there is nothing to play on. The game links no ALSA.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/platform.h"
#include "core/music_retry.h"
#include "music/sound_setup.h"

// The one function the module exports: a new player for the sound card.
extern "C" {
using TNewMediaPlayerFunction = IMediaPlayer* ();
inline constexpr char kNewMediaPlayerSymbol[] = "KvarnusNewMediaPlayer";
}

inline constexpr char kMusicModuleName[] = "kvarnus-music.so";
inline constexpr char kSoundProbeName[] = "kvarnus-sound-probe";
// How long the device check may take before it is given up and killed.
inline constexpr std::chrono::milliseconds kSoundProbeTimeout{3000};

class TMusicModulePlayer : public IMediaPlayer {
 public:
  // Tries the audio device; "" when it opens, otherwise why not, for the player.
  using TDeviceProbe = std::function<std::string()>;
  using TClock = std::function<TRememberedFailure::TClock::time_point()>;
  using TSoundSetupReader = std::function<music::TSoundSetup()>;

  // NAME (by default the music module) in the folder of the running program.
  static std::string BesideProgram(const std::string& name = kMusicModuleName);
  // Runs the device check `helper` (kvarnus-sound-probe), which opens ALSA's
  // default playback device (the one the module plays through) without
  // waiting and closes it again: "" when it opened, otherwise why not. Reads
  // at most a few kilobytes of its answer; a check that takes longer than
  // `timeout` is killed and said to have hung. The helper is always reaped.
  // A helper that is missing or will not start is named in the answer.
  static std::string ProbeDefaultDevice(const std::string& helper = BesideProgram(kSoundProbeName),
                                        std::chrono::milliseconds timeout = kSoundProbeTimeout);
  // ProbeDefaultDevice that does not run the helper again while nothing a
  // new card or sound server shows up as has changed (`readSetup`, a few
  // stat calls): a failed device is then answered with the same reason. A
  // busy device is always tried again, since another program may let it go
  // at any moment. For one thread at a time.
  static TDeviceProbe RememberingProbe(std::string helper = BesideProgram(kSoundProbeName),
                                       TSoundSetupReader readSetup = music::CurrentSoundSetup);

  // Cheap: nothing is loaded and no device is touched before Open.
  explicit TMusicModulePlayer(std::string modulePath = BesideProgram(),
                              TDeviceProbe probe = RememberingProbe(),
                              TClock now = TRememberedFailure::TClock::now);
  ~TMusicModulePlayer() override;
  TMusicModulePlayer(const TMusicModulePlayer&) = delete;
  TMusicModulePlayer& operator=(const TMusicModulePlayer&) = delete;

  // Before the module is loaded: tries the device, then loads the module;
  // from then on the module's player opens the music. A failed device, ours
  // or the one the module's player reports, is answered from memory for
  // kMusicDeviceRetry (core/music_retry.h says why). Throws TMediaError: no
  // device, the module cannot be loaded (said again at every Open, never
  // retried), or whatever the module's player says.
  void Open(const std::string& relativePath) override;
  // As the module's player; nothing before the module is loaded.
  void Play() override;
  int64_t Length() override;
  int64_t Position() override;
  bool RemembersFailure() const override;

 private:
  void LoadModule();

  std::string modulePath_;
  TDeviceProbe probe_;
  TClock now_;
  TRememberedFailure deviceFailure_;
  std::string moduleError_;
  std::unique_ptr<IMediaPlayer> player_;
};
