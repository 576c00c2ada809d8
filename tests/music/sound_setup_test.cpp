// The cheap look at the sound setup that decides whether ALSA reads its
// configuration again: it must see a server's socket come, go and come back
// anew, and must not change while nothing does.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "music/sound_setup.h"

namespace {

// A listening socket at PATH, as a sound server leaves one; closed and
// removed with the object.
struct TServerSocket {
  explicit TServerSocket(const std::string& path) : Path(path) {
    Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(Fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(Fd, 1), 0);
  }
  ~TServerSocket() {
    ::close(Fd);
    ::unlink(Path.c_str());
  }
  std::string Path;
  int Fd = -1;
};

}  // namespace

TEST(SoundSetup, TheFingerprintFollowsTheServersSocketAndNothingElse) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("kvarnus-sound-setup-" + std::to_string(::getpid()));
  fs::create_directories(folder / "runtime");
  const std::string socketPath = (folder / "native").string();
  ::setenv("PULSE_SERVER", ("{0123abcd}unix:" + socketPath + " tcp:localhost").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);

  const music::TSoundSetup none = music::CurrentSoundSetup();
  EXPECT_EQ(music::CurrentSoundSetup(), none) << "nothing changed";
  music::TSoundSetup first;
  {
    TServerSocket server(socketPath);
    first = music::CurrentSoundSetup();
    EXPECT_NE(first, none) << "a server came";
    EXPECT_EQ(music::CurrentSoundSetup(), first);
  }
  EXPECT_EQ(music::CurrentSoundSetup(), none) << "the server went";
  {
    // The socket under XDG_RUNTIME_DIR counts as well as the one named.
    fs::create_directories(folder / "runtime" / "pulse");
    TServerSocket server((folder / "runtime" / "pulse" / "native").string());
    EXPECT_NE(music::CurrentSoundSetup(), none);
  }
  {
    TServerSocket server(socketPath);
    EXPECT_NE(music::CurrentSoundSetup(), none) << "a server came back";
  }
  ::unsetenv("PULSE_SERVER");
  ::unsetenv("XDG_RUNTIME_DIR");
  fs::remove_all(folder);
}
