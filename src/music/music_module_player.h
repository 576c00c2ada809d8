#pragma once
// The game's music player as the game sees it: FluidSynth and the forty
// libraries it brings are not linked into the game but live in a module of
// their own, kvarnus-music.so beside the program, loaded the first time the
// music is opened, after the first picture is on the screen. Without a sound
// card the module is never loaded at all: the audio device is tried first.
#include <functional>
#include <memory>
#include <string>

#include "core/platform.h"
#include "core/music_retry.h"

// The one function the module exports: a new player for the sound card.
extern "C" {
using TNewMediaPlayerFunction = IMediaPlayer* ();
inline constexpr char kNewMediaPlayerSymbol[] = "KvarnusNewMediaPlayer";
}

class TMusicModulePlayer : public IMediaPlayer {
 public:
  // Tries the audio device; "" when it opens, otherwise why not, for the player.
  using TDeviceProbe = std::function<std::string()>;
  using TClock = std::function<TRememberedFailure::TClock::time_point()>;

  // Cheap: nothing is loaded and no device is touched before Open.
  explicit TMusicModulePlayer(std::string modulePath = BesideProgram(),
                              TDeviceProbe probe = ProbeDefaultDevice,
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

  // kvarnus-music.so in the folder of the running program.
  static std::string BesideProgram();
  // Opens ALSA's default playback device (the one the module plays through)
  // without waiting, and closes it again.
  static std::string ProbeDefaultDevice();

 private:
  void LoadModule();

  std::string modulePath_;
  TDeviceProbe probe_;
  TClock now_;
  TRememberedFailure deviceFailure_;
  std::string moduleError_;
  std::unique_ptr<IMediaPlayer> player_;
};
