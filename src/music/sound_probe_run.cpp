#include "music/sound_probe_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

#include "music/music_module_player.h"
#include "music/printable_text.h"

extern char** environ;

namespace music {
namespace {

using TSteadyClock = std::chrono::steady_clock;

// How much of the helper's answer is read: its reason is one line.
constexpr size_t kAnswerLimit = 4096;
// Exit statuses of kvarnus-sound-probe (src/music/sound_probe_main.cpp).
constexpr int kProbeFailed = 1;
constexpr int kProbeBusy = 2;

// What outside input goes into a message at most, in characters.
constexpr size_t kReasonLimit = 120;
constexpr size_t kPathLimit = 160;

std::string CannotCheck(const std::string& what) {
  return "Не удалось проверить звуковое устройство: " + what + ".";
}

std::string Duration(std::chrono::milliseconds time) {
  return time.count() % 1000 == 0 ? std::to_string(time.count() / 1000) + " с"
                                  : std::to_string(time.count()) + " мс";
}

// A file descriptor closed with the object.
class TFd {
 public:
  explicit TFd(int fd = -1) : fd_(fd) {}
  ~TFd() { Close(); }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return fd_; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  void Close() { Reset(); }

 private:
  int fd_;
};

// Kills the helper and reaps it. One that does not go at once (stuck in the
// kernel, as a broken driver can leave it) is reaped by a thread of its own,
// so that the game neither waits for it nor keeps a zombie.
void KillAndReap(pid_t pid) {
  ::kill(pid, SIGKILL);
  const auto until = TSteadyClock::now() + std::chrono::milliseconds(500);
  while (TSteadyClock::now() < until) {
    const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
    if (done != 0 && !(done < 0 && errno == EINTR)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  try {
    std::thread([pid] {
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {  // no thread to be had: it stays a zombie
  }
}

}  // namespace

// Runs the helper with its standard output on a pipe and nothing else open:
// standard input and error are /dev/null, every other descriptor of the game
// is close-on-exec, as the pipe's own ends are.
TProbeAnswer RunSoundProbe(const std::string& helper, std::chrono::milliseconds timeout) {
  const std::string shown = PrintableLine(helper, kPathLimit);
  const auto deadline = TSteadyClock::now() + timeout;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    const int error = errno;
    return {CannotCheck("нет канала к программе «" + shown + "» (" + std::strerror(error) + ")")};
  }
  TFd output(ends[0]);
  TFd input(ends[1]);
  // A game started with its standard streams closed gets them as the pipe's
  // ends; the child's would then be overwritten in the wrong order.
  int spawned = 0;
  if (input.Get() <= STDERR_FILENO) {
    const int high = ::fcntl(input.Get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    spawned = high < 0 ? errno : 0;
    input.Reset(high);
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.Get(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(helper.c_str()), nullptr};
  pid_t pid = -1;
  if (spawned == 0) spawned = ::posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  input.Close();
  if (spawned == ENOENT) return {CannotCheck("нет программы «" + shown + "»")};
  if (spawned != 0) {
    return {
        CannotCheck("программа «" + shown + "» не запускается (" + std::strerror(spawned) + ")")};
  }

  std::string said;
  bool late = false;
  while (said.size() < kAnswerLimit) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TSteadyClock::now());
    if (left.count() <= 0) {
      late = true;
      break;
    }
    pollfd ready{output.Get(), POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno != EINTR) break;
    if (polled <= 0) continue;
    char buffer[512];
    const ssize_t got =
        ::read(output.Get(), buffer, std::min(sizeof buffer, kAnswerLimit - said.size()));
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) break;  // the end: the helper has closed its output, exiting
    said.append(buffer, static_cast<size_t>(got));
  }
  output.Close();  // a helper still writing gets EPIPE

  int status = 0;
  pid_t done = 0;
  while (!late) {
    done = ::waitpid(pid, &status, WNOHANG);
    if (done > 0 || (done < 0 && errno != EINTR)) break;
    if (TSteadyClock::now() >= deadline) {
      late = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  if (late) {
    KillAndReap(pid);
    return {CannotCheck("программа «" + shown + "» не ответила за " + Duration(timeout))};
  }
  if (done < 0) return {CannotCheck("не удалось дождаться программы «" + shown + "»")};
  if (WIFSIGNALED(status)) {
    return {CannotCheck("программа «" + shown + "» прервана сигналом " +
                        std::to_string(WTERMSIG(status)))};
  }
  const int code = WEXITSTATUS(status);
  if (code == 0) return {};
  // The helper's words are a short reason, in the game's own sentence.
  const std::string reason = PrintableLine(said, kReasonLimit);
  if ((code != kProbeFailed && code != kProbeBusy) || reason.empty()) {
    return {CannotCheck("программа «" + shown + "» завершилась с кодом " + std::to_string(code))};
  }
  return {"Не удалось открыть звуковое устройство (ALSA, «default»): " + reason + ".",
          code == kProbeFailed};
}

}  // namespace music

std::string TMusicModulePlayer::ProbeDefaultDevice(const std::string& helper,
                                                   std::chrono::milliseconds timeout) {
  return music::RunSoundProbe(helper, timeout).Why;
}

TMusicModulePlayer::TDeviceProbe TMusicModulePlayer::RememberingProbe(
    std::string helper, TSoundSetupReader readSetup, std::chrono::milliseconds timeout) {
  struct TMemory {
    std::optional<music::TSoundSetup> Setup;  // at the last answer that stands until it changes
    std::string Why;
  };
  return [helper = std::move(helper), readSetup = std::move(readSetup), timeout,
          memory = TMemory()]() mutable {
    // Read before the check: whatever changes during it is seen next time.
    music::TSoundSetup setup = readSetup();
    if (memory.Setup && *memory.Setup == setup) return memory.Why;
    music::TProbeAnswer answer = music::RunSoundProbe(helper, timeout);
    if (!answer.Stands) {
      memory.Setup.reset();
    } else {
      memory.Setup = std::move(setup);
      memory.Why = answer.Why;
    }
    return answer.Why;
  };
}
