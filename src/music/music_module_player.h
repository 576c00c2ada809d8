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
//
// None of it runs on the game's thread: the check, loading the module and
// the module's own Open may all wait on the sound device (a server that has
// stopped answering, ALSA's file plugin writing into a pipe nobody reads),
// so they are one attempt on a thread of its own, and the game's Open only
// starts it and looks how it went (core/music_retry.h).
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/music_retry.h"
#include "core/platform.h"
#include "music/sound_setup.h"

// The one function the module exports: a new player for the sound card.
extern "C" {
using TNewMediaPlayerFunction = IMediaPlayer*();
inline constexpr char kNewMediaPlayerSymbol[] = "KvarnusNewMediaPlayer";
}

inline constexpr char kMusicModuleName[] = "kvarnus-music.so";
inline constexpr char kSoundProbeName[] = "kvarnus-sound-probe";
// How long the device check may take before it is given up and killed.
inline constexpr std::chrono::milliseconds kSoundProbeTimeout{3000};
// How long an attempt at opening the music may take, the check included,
// before the device counts as one that does not open. Longer than a check
// killed for taking too long needs to be reaped, so that its own answer
// comes first.
inline constexpr std::chrono::milliseconds kMusicOpenTimeout{4000};
static_assert(kMusicOpenTimeout >= kSoundProbeTimeout + std::chrono::milliseconds(1000));

class TMusicModulePlayer : public IMediaPlayer {
 public:
  // Tries the audio device; "" when it opens, otherwise why not, for the player.
  using TDeviceProbe = std::function<std::string()>;
  using TClock = std::function<TRememberedFailure::TClock::time_point()>;
  using TSoundSetupReader = std::function<music::TSoundSetup()>;
  // Runs an attempt somewhere other than on the calling thread, or throws
  // std::system_error when it cannot. By default a thread of its own each
  // time, left to end by itself; the tests run it when they choose.
  using TRunner = std::function<void(std::function<void()> attempt)>;
  static void RunOnThreadOfItsOwn(std::function<void()> attempt);

  // NAME (by default the music module) in the folder of the running program.
  static std::string BesideProgram(const std::string& name = kMusicModuleName);
  // Runs the device check `helper` (kvarnus-sound-probe), which opens ALSA's
  // default playback device (the one the module plays through) without
  // waiting and closes it again: "" when it opened, otherwise why not, in
  // the game's own words with the helper's short reason, made printable
  // (music/printable_text.h). Reads at most a few kilobytes of its answer; a
  // check that takes longer than `timeout` is killed and said to have hung.
  // The helper is always reaped. A helper that is missing or will not start
  // is named in the answer. Waits for the helper: not for the game's thread.
  static std::string ProbeDefaultDevice(const std::string& helper = BesideProgram(kSoundProbeName),
                                        std::chrono::milliseconds timeout = kSoundProbeTimeout);
  // ProbeDefaultDevice that does not run the helper again while nothing a
  // new card or sound server shows up as has changed (`readSetup`, a few
  // stat calls): a failed device is then answered with the same reason. A
  // busy device is always tried again, since another program may let it go
  // at any moment, and so is a check that hung or did not run: a stopped
  // sound server changes nothing on disk when it answers again. For one
  // thread at a time.
  static TDeviceProbe RememberingProbe(std::string helper = BesideProgram(kSoundProbeName),
                                       TSoundSetupReader readSetup = music::CurrentSoundSetup,
                                       std::chrono::milliseconds timeout = kSoundProbeTimeout);

  // Cheap: nothing is loaded and no device is touched before Open. The
  // probe and the module run where `runner` puts them; the clock is read on
  // the calling thread only.
  explicit TMusicModulePlayer(std::string modulePath = BesideProgram(),
                              TDeviceProbe probe = RememberingProbe(),
                              TClock now = TRememberedFailure::TClock::now,
                              TRunner runner = RunOnThreadOfItsOwn);
  ~TMusicModulePlayer() override;
  TMusicModulePlayer(const TMusicModulePlayer&) = delete;
  TMusicModulePlayer& operator=(const TMusicModulePlayer&) = delete;

  // Never waits. With no attempt under way, starts one: before the module is
  // loaded it tries the device, then loads the module; from then on the
  // module's player opens the music. Throws TMediaPending while the attempt
  // has not ended, and then answers with its outcome: returns once the music
  // is open, or throws TMediaError. A failed device, ours, the one the
  // module's player reports or one that did not open within
  // kMusicOpenTimeout, is answered from memory for kMusicDeviceRetry
  // (core/music_retry.h says why). A module that cannot be loaded is said
  // again at every Open, never retried.
  void Open(const std::string& relativePath) override;
  // As the module's player once Open has returned; nothing before.
  void Play() override;
  int64_t Length() override;
  int64_t Position() override;
  bool RemembersFailure() const override;

 private:
  // What the attempts use, shared with the thread of the one under way.
  struct TBackstage;
  void StartAttempt(const std::string& relativePath, TRememberedFailure::TClock::time_point now);
  void TakeOutcome(TRememberedFailure::TClock::time_point now);
  bool AttemptEnded() const;

  TClock now_;
  TRunner runner_;
  std::shared_ptr<TBackstage> backstage_;
  bool underWay_ = false;  // an attempt has started and its outcome is not taken
  TRememberedFailure::TClock::time_point attemptedAt_;
  TRememberedFailure deviceFailure_;
  std::string moduleError_;
  bool open_ = false;  // the module's player has the music open
};
