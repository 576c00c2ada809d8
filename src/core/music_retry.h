#pragma once
// When the music is tried again and whether the player is told: decided here
// and nowhere else. How the pieces combine:
//
// - The game asks for music at start-up and then on every Sound tick, once a
//   second, while none plays (TGameModel::PlayMusic). TMusicTries decides
//   there: the first failure is told (the error box), every later one is
//   silent; and once it has been told, no Open is made while the player
//   RemembersFailure(), since it would only fail again the same way. An
//   Open that is still under way (TMediaPending) is neither a failure nor
//   told: the next tick asks again.
// - The player the game holds (TMusicModulePlayer, the game's side of the
//   music) never waits on the sound device: its device check, loading the
//   module and the module's own Open run on a thread of their own, and Open
//   answers TMediaPending until that attempt has ended, taking its outcome
//   at the tick after. An attempt that has not ended after kMusicOpenTimeout
//   (a device that never opens: a sound server stopped, a pipe nobody reads)
//   is a device failure; it is left to end by itself, and no other starts
//   meanwhile.
// - That player keeps a TRememberedFailure for the audio device: after a
//   device failure, whether its own device check before the module is
//   loaded, one the module's player reports as TMediaDeviceError, or an
//   attempt that did not end in time, Open answers with that error from
//   memory and RemembersFailure() is true for kMusicDeviceRetry, or until
//   the late attempt has ended after all. Without a sound card the device is
//   so tried every 5 s, told once. The check runs in a program of its own
//   (kvarnus-sound-probe), and that program is run again only when the sound
//   setup changed (a card or a server may have come) or when its answer
//   was not the device's own no: a busy device, a check that hung (a sound
//   server stopped) or would not run is checked again at the next try;
//   otherwise a few stat calls give the same answer.
// - A music module that cannot be loaded is remembered for good: it is not
//   tried again.
// - A bad tune file is not remembered here: the game goes on asking every
//   second, and the module's file source answers from a stat until the file
//   changes, so a mended file is taken within a second.
// - The module (TFluidMediaPlayer) decides none of this: it reports a device
//   that will not open as TMediaDeviceError and everything else as
//   TMediaError. Only once music plays, a device that stops taking sound is
//   rebuilt inside the module, silently (music::TDeviceWatch, on Position):
//   after kDeviceStall, then no oftener than kMusicDeviceRetry, the pace of
//   a missing device.
#include <chrono>
#include <string>

#include "core/platform.h"

// How long a failed audio device is not tried again.
inline constexpr std::chrono::milliseconds kMusicDeviceRetry{5000};
// The Sound tick that comes kMusicDeviceRetry after the failed one may run a
// little earlier against it than the one before did; it still counts as
// that late, so the device is tried every fifth tick and not every sixth.
inline constexpr std::chrono::milliseconds kMusicRetryTickSlack{250};

// The audio device could not be opened (as against a tune file or a module
// that failed): the player holding the music answers it from memory.
struct TMediaDeviceError : TMediaError {
  using TMediaError::TMediaError;
};

// The music is still being opened elsewhere: ask again later. Not a failure.
struct TMediaPending : TMediaError {
  using TMediaError::TMediaError;
};

// The game's side of the Sound tick: whether to open the music now and
// whether a failure is told.
class TMusicTries {
 public:
  // False while a failure has been told and the player would only repeat it.
  bool ShouldOpen(const IMediaPlayer& player) const {
    return !(told_ && player.RemembersFailure());
  }
  // After a failed Open: true for the first failure only, which is told;
  // the Sound tick would otherwise stack a new error box every second. An
  // Open still under way is no failure: not told, and nothing counted.
  bool ShouldTell(const TMediaError& error) {
    if (dynamic_cast<const TMediaPending*>(&error)) return false;
    if (told_) return false;
    told_ = true;
    return true;
  }

 private:
  bool told_ = false;
};

// A device failure answered from memory for kMusicDeviceRetry, counted from
// the start of the attempt that failed (the device check itself takes time).
class TRememberedFailure {
 public:
  using TClock = std::chrono::steady_clock;

  // Throws the remembered error as TMediaError while it is younger than
  // kMusicDeviceRetry; does nothing otherwise.
  void ThrowIfRecent(TClock::time_point now) const {
    if (IsRecent(now)) throw TMediaError(message_);
  }
  // Remembers the failure of the attempt begun at `attempted` and throws it.
  [[noreturn]] void Fail(std::string message, TClock::time_point attempted) {
    message_ = std::move(message);
    failedAt_ = attempted;
    throw TMediaError(message_);
  }
  bool IsRecent(TClock::time_point now) const {
    return !message_.empty() && now - failedAt_ < kMusicDeviceRetry - kMusicRetryTickSlack;
  }
  void Forget() { message_.clear(); }

 private:
  std::string message_;  // empty while nothing is remembered
  TClock::time_point failedAt_;
};
