// The music file: whatever lies under its name, opening it neither waits nor
// fills memory, and a file that failed is not read again every second while
// it stays as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "music/fluid_media_player.h"
#include "music/midi_file.h"

namespace fs = std::filesystem;

namespace {

const std::string kTune = std::string(KVARNUS_SOURCE_DIR) + "/Sound/bumer_2.mid";

// A regression that waits on a pipe or reads /dev/zero for ever ends the
// test program here instead of hanging it.
struct TWatchdog {
  TWatchdog() { alarm(20); }
  ~TWatchdog() { alarm(0); }
};

std::vector<unsigned char> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The shipped tune followed by a chunk of another kind (which readers skip),
// `size` bytes in all.
std::vector<unsigned char> TunePaddedTo(size_t size) {
  std::vector<unsigned char> bytes = FileBytes(kTune);
  const size_t body = size - bytes.size() - 8;
  const unsigned char header[] = {'X',
                                  'P',
                                  'A',
                                  'D',
                                  (unsigned char)(body >> 24),
                                  (unsigned char)(body >> 16),
                                  (unsigned char)(body >> 8),
                                  (unsigned char)body};
  bytes.insert(bytes.end(), std::begin(header), std::end(header));
  bytes.resize(size, 0);
  return bytes;
}

class MusicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kvarnus-music-file-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Path(const char* name) const { return dir_ / name; }

  // What the player says on opening the path, "" when it opened.
  static std::string OpenError(TFluidMediaPlayer& player, const fs::path& path) {
    try {
      player.Open(path.string());
    } catch (const TMediaError& e) {
      return e.what();
    }
    return "";
  }

 private:
  fs::path dir_;
};

}  // namespace

TEST_F(MusicFile, WhatIsNotAPlainFileOfASaneSizeFailsAtOnceWithAReason) {
  ASSERT_EQ(mkfifo(Path("fifo.mid").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Path("zero.mid"));
  fs::create_directory(Path("folder.mid"));
  {
    // A gigabyte of holes: nothing on the disk, all of it to read.
    std::ofstream(Path("huge.mid")).close();
    fs::resize_file(Path("huge.mid"), 1u << 30);
  }
  Write(Path("over.mid"), TunePaddedTo(kMaxMidiFileBytes + 1));
  Write(Path("limit.mid"), TunePaddedTo(kMaxMidiFileBytes));

  const struct {
    const char* name;
    const char* error;  // "" when it opens
  } cases[] = {
      {"fifo.mid", "не является MIDI-файлом: это именованный канал."},
      {"zero.mid", "не является MIDI-файлом: это устройство."},
      {"folder.mid", "не является MIDI-файлом: это папка."},
      {"huge.mid", "слишком велик: 1073741824 байт, а допустимо не больше 2097152."},
      {"over.mid", "слишком велик: 2097153 байт"},
      {"limit.mid", ""},
  };
  TWatchdog watchdog;
  for (const auto& c : cases) {
    TFluidMediaPlayer player(TAudioOutput::Offline);
    const std::string error = OpenError(player, Path(c.name));
    if (*c.error == 0) {
      EXPECT_EQ(error, "") << c.name;
      EXPECT_EQ(player.Length(), ReadMidiFile(kTune).LengthTicks) << c.name;
    } else {
      EXPECT_NE(error.find(std::string("«") + Path(c.name).string() + "»"), std::string::npos)
          << error;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
  }
}

TEST_F(MusicFile, AFailedFileIsReadAgainOnlyOnceItHasChanged) {
  const fs::path path = Path("tune.mid");
  std::vector<unsigned char> broken = FileBytes(kTune);
  broken[3] = 'x';  // "MThx": the same size as the tune, not a MIDI file
  Write(path, broken);

  int reads = 0;
  TMidiFileSource source([&](const std::string& p) {
    ++reads;
    return ReadMidiFile(p);
  });
  const auto error = [&] {
    try {
      source.Read(path.string());
    } catch (const TMediaError& e) {
      return std::string(e.what());
    }
    return std::string();
  };

  const std::string first = error();
  EXPECT_NE(first.find("нет заголовка MThd"), std::string::npos) << first;
  EXPECT_EQ(reads, 1);
  for (int second = 0; second < 5; ++second) EXPECT_EQ(error(), first);
  EXPECT_EQ(reads, 1) << "an unchanged file that failed was read again";

  // Each change makes it read again, even one that keeps size and time.
  const struct timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"touched", [&] { ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0); }},
      {"written in place, time kept",
       [&] {
         Write(path, broken);
         ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
       }},
      {"replaced by another file",
       [&] {
         Write(Path("new.mid"), broken);
         fs::rename(Path("new.mid"), path);
       }},
  };
  for (const auto& c : changes) {
    const int before = reads;
    c.change();
    EXPECT_EQ(error(), first) << c.what;
    EXPECT_EQ(reads, before + 1) << c.what;
    EXPECT_EQ(error(), first) << c.what;
    EXPECT_EQ(reads, before + 1) << c.what;
  }

  // Mended, it is read and used.
  Write(path, FileBytes(kTune));
  EXPECT_EQ(error(), "");
  EXPECT_EQ(source.Read(path.string()).LengthTicks, ReadMidiFile(kTune).LengthTicks);
}

// Through the player the game holds: the remembered error comes back at every
// Open, nothing stops the game from asking, and a mended file plays.
TEST_F(MusicFile, ThePlayerAnswersAnUnchangedBadFileFromMemoryAndTakesItOnceMended) {
  const fs::path path = Path("tune.mid");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  TFluidMediaPlayer player(TAudioOutput::Offline);
  TWatchdog watchdog;
  const std::string first = OpenError(player, path);
  EXPECT_NE(first.find("именованный канал"), std::string::npos) << first;
  EXPECT_FALSE(player.RemembersFailure()) << "the game must go on asking every second";
  EXPECT_EQ(OpenError(player, path), first);

  fs::remove(path);
  EXPECT_NE(OpenError(player, path).find("Не найден файл музыки"), std::string::npos);
  fs::copy_file(kTune, path);
  EXPECT_EQ(OpenError(player, path), "");
  EXPECT_GT(player.Length(), 0);
}
