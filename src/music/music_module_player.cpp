#include "music/music_module_player.h"

#include <dlfcn.h>
#include <pthread.h>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "music/printable_text.h"

namespace {

// How much of a message from the other side (the module, the loader) goes
// to the player, in characters: room for the longest of the module's own.
constexpr size_t kMessageLimit = 600;

std::string Seconds(std::chrono::milliseconds time) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(time).count()) + " с";
}

}  // namespace

struct TMusicModulePlayer::TBackstage {
  enum class TOutcome { Opened, DeviceFailed, ModuleFailed, Failed };

  // Used by the thread of the attempt under way, and by the game's side only
  // while none is.
  std::string ModulePath;
  TDeviceProbe Probe;
  std::unique_ptr<IMediaPlayer> Player;  // once the module is loaded

  std::mutex Lock;  // guards what follows
  bool Ended = false;
  bool Abandoned = false;  // the game's side has gone
  TOutcome Outcome = TOutcome::Opened;
  std::string Why;

  // On the attempt's thread: the check, the module, the module's Open.
  void Attempt(const std::string& relativePath) {
    try {
      if (!Player) {
        const std::string why = Probe();
        if (!why.empty()) return End(TOutcome::DeviceFailed, why);
        std::string error;
        Player = LoadModule(error);
        if (!Player) return End(TOutcome::ModuleFailed, error);
      }
      Player->Open(relativePath);
      End(TOutcome::Opened, "");
    } catch (const TMediaDeviceError& e) {
      End(TOutcome::DeviceFailed, music::PrintableLine(e.what(), kMessageLimit));
    } catch (const std::exception& e) {
      End(TOutcome::Failed, music::PrintableLine(e.what(), kMessageLimit));
    }
  }

  std::unique_ptr<IMediaPlayer> LoadModule(std::string& error) const {
    void* module = dlopen(ModulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* make =
        module ? reinterpret_cast<TNewMediaPlayerFunction*>(dlsym(module, kNewMediaPlayerSymbol))
               : nullptr;
    if (!make) {
      const char* reason = dlerror();
      error = "Не удалось загрузить модуль музыки «" +
              music::PrintableLine(ModulePath, kMessageLimit / 2) + "»" +
              (reason ? ": " + music::PrintableLine(reason, kMessageLimit / 2) : std::string()) +
              ".";
      if (module) dlclose(module);
      return nullptr;
    }
    return std::unique_ptr<IMediaPlayer>(make());
  }

  void End(TOutcome outcome, std::string why) {
    const std::lock_guard<std::mutex> lock(Lock);
    Outcome = outcome;
    Why = std::move(why);
    Ended = true;
    // Nobody is left to close it: it stays, as the module does, until the
    // process ends, and is never torn down on this thread while it does.
    if (Abandoned) static_cast<void>(Player.release());
  }
};

TMusicModulePlayer::TMusicModulePlayer(std::string modulePath, TDeviceProbe probe, TClock now,
                                       TRunner runner)
    : now_(std::move(now)), runner_(std::move(runner)), backstage_(std::make_shared<TBackstage>()) {
  backstage_->ModulePath = std::move(modulePath);
  backstage_->Probe = std::move(probe);
}

// The module stays loaded until the process ends: the libraries under it keep
// threads and exit handlers of their own and do not all expect to go earlier.
// An attempt still under way is left to itself, with the player it opens.
TMusicModulePlayer::~TMusicModulePlayer() {
  if (!underWay_) return;
  const std::lock_guard<std::mutex> lock(backstage_->Lock);
  backstage_->Abandoned = true;
  if (backstage_->Ended) static_cast<void>(backstage_->Player.release());
}

void TMusicModulePlayer::RunOnThreadOfItsOwn(std::function<void()> attempt) {
  std::thread([attempt = std::move(attempt)] {
    pthread_setname_np(pthread_self(), "music-open");
    attempt();
  }).detach();
}

void TMusicModulePlayer::Open(const std::string& relativePath) {
  if (!moduleError_.empty()) throw TMediaError(moduleError_);
  const auto now = now_();
  if (!underWay_) {
    deviceFailure_.ThrowIfRecent(now);
    StartAttempt(relativePath, now);
  }
  TakeOutcome(now);
}

void TMusicModulePlayer::StartAttempt(const std::string& relativePath,
                                      TRememberedFailure::TClock::time_point now) {
  open_ = false;
  {
    const std::lock_guard<std::mutex> lock(backstage_->Lock);
    backstage_->Ended = false;
  }
  attemptedAt_ = now;
  underWay_ = true;
  try {
    runner_([backstage = backstage_, relativePath] { backstage->Attempt(relativePath); });
  } catch (const std::system_error& e) {
    underWay_ = false;
    deviceFailure_.Fail(
        std::string("Не удалось открыть звуковое устройство: нет потока для него (") + e.what() +
            ").",
        now);
  }
}

void TMusicModulePlayer::TakeOutcome(TRememberedFailure::TClock::time_point now) {
  TBackstage::TOutcome outcome;
  std::string why;
  {
    const std::lock_guard<std::mutex> lock(backstage_->Lock);
    if (!backstage_->Ended) {
      if (now - attemptedAt_ >= kMusicOpenTimeout) {
        deviceFailure_.Fail("Не удалось открыть звуковое устройство: оно не ответило за " +
                                Seconds(kMusicOpenTimeout) + ".",
                            now);
      }
      throw TMediaPending("Музыка ещё открывается.");
    }
    outcome = backstage_->Outcome;
    why = std::move(backstage_->Why);
  }
  underWay_ = false;
  switch (outcome) {
    case TBackstage::TOutcome::Opened:
      deviceFailure_.Forget();
      open_ = true;
      return;
    case TBackstage::TOutcome::DeviceFailed:
      // Counted from the start of the attempt, as the check takes time; one
      // that came too late to be waited for, from now.
      deviceFailure_.Fail(why, now - attemptedAt_ < kMusicOpenTimeout ? attemptedAt_ : now);
    case TBackstage::TOutcome::ModuleFailed: moduleError_ = why; break;
    case TBackstage::TOutcome::Failed: deviceFailure_.Forget(); break;
  }
  throw TMediaError(why);
}

bool TMusicModulePlayer::AttemptEnded() const {
  if (!underWay_) return false;
  const std::lock_guard<std::mutex> lock(backstage_->Lock);
  return backstage_->Ended;
}

void TMusicModulePlayer::Play() {
  if (open_) backstage_->Player->Play();
}

int64_t TMusicModulePlayer::Length() { return open_ ? backstage_->Player->Length() : 0; }

int64_t TMusicModulePlayer::Position() { return open_ ? backstage_->Player->Position() : 0; }

// A device that did not answer in time is tried again as soon as its late
// attempt has ended after all: the music comes within a tick of the device.
bool TMusicModulePlayer::RemembersFailure() const {
  return !moduleError_.empty() || (deviceFailure_.IsRecent(now_()) && !AttemptEnded());
}

std::string TMusicModulePlayer::BesideProgram(const std::string& name) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : program.parent_path()) / name;
}
