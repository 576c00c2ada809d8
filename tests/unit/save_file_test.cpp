#include "persistence/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/game.h"
#include "core/memory_save_store.h"
#include "model/frm_main.h"
#include "scenario/script_text.h"
#include "sim/scripted_platform.h"

namespace {

namespace fs = std::filesystem;

std::string Hex(std::string_view bytes) { return FormatHex(bytes); }

std::string ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class SaveFile : public ::testing::Test {
 protected:
  TScriptedPlatform platform;
  TGame game{platform};
};

TEST_F(SaveFile, WorkedExampleByteForByte) {
  TGameState& s = game.GameState;
  s.HasMemory = s.HasMouseKeyboard = s.HasHardDisk = s.HasProcessor = 1;
  s.HasCdRom = s.HasMonitor = s.HasModem = s.HasMailbox = 1;
  game.frmMain->LanguageLabel(1).SetVisible(true);
  game.frmMain->LanguageLabel(2).SetVisible(true);
  s.HardDiskSlots[0] = "4 Gb";
  s.CdRomSlots[0] = "700 Mb";
  s.OsName = "Windows 98";
  s.ProcessorName = "P II 400";
  s.MemoryMb = 64;
  s.Money = 930;
  s.Mood = 87;
  s.Experience = 12;
  s.BankBalance = 300;
  s.Wage = 10;
  // Wage 10 is the record byte 0A, written as 0D 0A: 49 bytes in all.
  EXPECT_EQ(Hex(EncodeSave(game)),
            "00000001000101010101000100004001"
            "000000040000000000000002"
            "02A20300"
            "00570C2C010D0A000000010101000000"
            "00");
}

TEST_F(SaveFile, ValuesThatDoNotFitTravelInTheExtension) {
  TGameState& s = game.GameState;
  s.Wage = 500;
  s.MemoryMb = 4048;
  s.Experience = 300;
  s.BankBalance = -7;
  s.Mood = 256;
  s.DiscoVisits = 1000;
  const std::string bytes = EncodeSave(game);
  ASSERT_EQ(bytes.size(), 48u + 32u);  // no 0x0A in this record
  EXPECT_EQ(bytes.substr(48, 4), "KVX1");
  EXPECT_EQ(static_cast<uint8_t>(bytes[37]), 255);  // Wage pulled into its byte

  TScriptedPlatform otherPlatform;
  TGame other(otherPlatform);
  auto save = DecodeSave(bytes);
  ASSERT_TRUE(save);
  ApplySave(other, *save);
  EXPECT_EQ(other.GameState.Wage, 500);
  EXPECT_EQ(other.GameState.MemoryMb, 4048);
  EXPECT_EQ(other.GameState.Experience, 300);
  EXPECT_EQ(other.GameState.BankBalance, -7);
  EXPECT_EQ(other.GameState.Mood, 256);
  EXPECT_EQ(other.GameState.DiscoVisits, 1000);

  // A damaged or stale extension is ignored: the record's values count.
  for (size_t at : {size_t{50}, size_t{60}, bytes.size() - 1}) {
    std::string broken = bytes;
    broken[at] ^= 0x01;
    auto plain = DecodeSave(broken);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->fullNumbers) << at;
  }
}

TEST_F(SaveFile, ShortFileDecodesToNothing) {
  std::string bytes = EncodeSave(game);
  EXPECT_FALSE(DecodeSave(bytes.substr(0, 47)));
  EXPECT_FALSE(DecodeSave(""));
  EXPECT_TRUE(DecodeSave(bytes));
}

// Save and Load reach the save through the platform's store only: here one
// in memory. Every message box is noted and closed at once.
class SaveStore : public ::testing::Test {
 protected:
  struct TRecordingStore : TMemorySaveStore {
    std::optional<std::string> Read(size_t maxBytes) override {
      asked = maxBytes;
      return TMemorySaveStore::Read(maxBytes);
    }
    size_t asked = 0;
  };

  void SetUp() override {
    auto owned = std::make_unique<TRecordingStore>();
    store = owned.get();
    platform.SetSaves(std::move(owned));
    platform.SetNestedLoop([this](const std::function<bool()>&) {
      TOpenModal& box = *platform.Modals().back();
      messages.push_back(box.text);
      box.closed = true;
    });
  }

  TScriptedPlatform platform;
  TGame game{platform};
  TRecordingStore* store = nullptr;
  std::vector<std::string> messages;
};

TEST_F(SaveStore, TheSaveGoesToTheStoreAndComesBackFromIt) {
  game.GameState.Money = 777;
  game.GameState.Wage = 500;  // in the extension: the whole save is read back
  save_file::SaveClick(game);
  ASSERT_TRUE(store->bytes);
  EXPECT_EQ(Hex(*store->bytes), Hex(EncodeSave(game)));
  game.GameState.Money = 1;
  game.GameState.Wage = 0;
  save_file::LoadClick(game);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(store->asked, LargestSaveBytes());
  EXPECT_EQ(game.GameState.Money, 777);
  EXPECT_EQ(game.GameState.Wage, 500);
}

TEST_F(SaveStore, WhatTheStoreRefusesOrDoesNotHoldChangesNothing) {
  const TGameState before = game.GameState;
  save_file::LoadClick(game);  // nothing saved yet
  EXPECT_EQ(messages, std::vector<std::string>{"Ошибка загрузки игры"});
  EXPECT_TRUE(game.GameState == before);

  store->bytes = std::string(LargestSaveBytes() + 1, '\0');  // longer than any save
  messages.clear();
  save_file::LoadClick(game);
  EXPECT_EQ(messages, std::vector<std::string>{"Ошибка загрузки игры"});
  EXPECT_TRUE(game.GameState == before);

  // A store that refuses (a full disk, a full browser storage) keeps what it had.
  store->refuses = true;
  messages.clear();
  save_file::SaveClick(game);
  EXPECT_EQ(messages, std::vector<std::string>{SaveFailedMessage()});
  EXPECT_EQ(store->bytes, std::string(LargestSaveBytes() + 1, '\0'));
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("kvarnus-save-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(ReplaceFileTest, AWriteFailingHalfWayLeavesThePreviousSave) {
  const std::string path = (dir / "SaveGave.sav").string();
  ASSERT_TRUE(ReplaceFile(path, "old save"));
  const auto halfThenFail = [](int fd, std::string_view bytes) {
    (void)!::write(fd, bytes.data(), bytes.size() / 2);
    return false;
  };
  EXPECT_FALSE(ReplaceFile(path, "a new save that never lands", halfThenFail));
  EXPECT_EQ(ReadAll(path), "old save");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  ASSERT_TRUE(ReplaceFile(path, "new save"));
  EXPECT_EQ(ReadAll(path), "new save");
}

TEST_F(ReplaceFileTest, AFolderInTheFilesPlaceIsNotReplaced) {
  const fs::path path = dir / "SaveGave.sav";
  fs::create_directory(path);
  EXPECT_FALSE(ReplaceFile(path.string(), "save"));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

struct TTemporaryCase {
  const char* name;
  enum Kind { File, Folder, Link } kind;
  bool old;       // last written an hour ago
  bool locked;    // another game holds its lock, writing it now
  bool survives;  // the save leaves it in place
};

TEST_F(ReplaceFileTest, TheNextSaveRemovesLeftOverTemporariesButNoneBeingWritten) {
  const TTemporaryCase cases[] = {
      {"SaveGave.sav.a1B2c3", TTemporaryCase::File, true, false, false},
      {"SaveGave.sav.ZZZZZZ", TTemporaryCase::File, true, false, false},
      // Another running game is writing this one.
      {"SaveGave.sav.locked", TTemporaryCase::File, true, true, true},
      // Just made by another game that may not have taken its lock yet.
      {"SaveGave.sav.fresh1", TTemporaryCase::File, false, false, true},
      // Not a temporary of this save.
      {"SaveGave.sav.abc12", TTemporaryCase::File, true, false, true},
      {"SaveGave.sav.abc1234", TTemporaryCase::File, true, false, true},
      {"SaveGave.sav.ab-123", TTemporaryCase::File, true, false, true},
      {"SaveGave.savXabc123", TTemporaryCase::File, true, false, true},
      {"Another.sav.abc123", TTemporaryCase::File, true, false, true},
      {"SaveGave.sav.dir123", TTemporaryCase::Folder, true, false, true},
      // A link, to an old file outside the pattern, is neither followed nor removed.
      {"SaveGave.sav.lnk123", TTemporaryCase::Link, true, false, true},
  };
  const fs::path path = dir / "SaveGave.sav";
  const fs::path target = dir / "elsewhere";
  std::ofstream(target) << "the player's own file";
  fs::last_write_time(target, fs::file_time_type::clock::now() - std::chrono::hours(1));
  std::vector<int> locks;
  for (const TTemporaryCase& c : cases) {
    const fs::path p = dir / c.name;
    if (c.kind == TTemporaryCase::Link) {
      fs::create_symlink(target, p);
      continue;
    }
    if (c.kind == TTemporaryCase::Folder) fs::create_directory(p);
    if (c.kind == TTemporaryCase::File) std::ofstream(p) << "part of a save";
    if (c.old) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
    if (c.locked) {
      locks.push_back(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
      ASSERT_EQ(::flock(locks.back(), LOCK_EX | LOCK_NB), 0) << c.name;
    }
  }

  EXPECT_TRUE(ReplaceFile(path.string(), "save"));
  EXPECT_EQ(ReadAll(path), "save");
  for (const TTemporaryCase& c : cases)
    EXPECT_EQ(fs::exists(fs::symlink_status(dir / c.name)), c.survives) << c.name;
  EXPECT_EQ(ReadAll(target), "the player's own file");
  for (int fd : locks) ::close(fd);
}

TEST_F(ReplaceFileTest, TwoGamesSavingAtOnceBothSucceed) {
  // Locks are taken per open file, so two threads stand for two programs.
  const std::string path = (dir / "SaveGave.sav").string();
  const auto saveOften = [&path](std::string bytes, int& failures) {
    for (int i = 0; i < 100; ++i) failures += ReplaceFile(path, bytes) ? 0 : 1;
  };
  int failuresA = 0, failuresB = 0;
  std::thread a(saveOften, "game A", std::ref(failuresA));
  std::thread b(saveOften, "game B", std::ref(failuresB));
  a.join();
  b.join();
  EXPECT_EQ(failuresA, 0);
  EXPECT_EQ(failuresB, 0);
  const std::string last = ReadAll(path);
  EXPECT_TRUE(last == "game A" || last == "game B") << last;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

std::string Octal(unsigned mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", mode & 07777);
  return text;
}

// The process's umask for one scope.
class TUmask {
 public:
  explicit TUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~TUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

struct TModeCase {
  int existing;  // the permission bits of the save replaced; -1: there is none
  mode_t umask;
  mode_t expected;
};

TEST_F(ReplaceFileTest, AReplacedSaveKeepsItsModeAndANewOneFollowsTheUmask) {
  const TModeCase cases[] = {
      {-1, 022, 0644},   {-1, 077, 0600},   {-1, 002, 0664},   {0600, 022, 0600},
      {0666, 077, 0666}, {0640, 002, 0640}, {0000, 022, 0000},
  };
  const fs::path path = dir / "SaveGave.sav";
  for (const TModeCase& c : cases) {
    SCOPED_TRACE("existing " + (c.existing < 0 ? "none" : Octal(c.existing)) + ", umask " +
                 Octal(c.umask));
    fs::remove(path);
    if (c.existing >= 0) {
      std::ofstream(path) << "old save";
      ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.existing)), 0);
    }
    {
      const TUmask umask(c.umask);
      EXPECT_TRUE(ReplaceFile(path.string(), "new save"));
    }
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(Octal(st.st_mode), Octal(c.expected));
    // Readable again for a test that does not run as root.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadAll(path), "new save");
  }
}

// The Load button in a working folder of its own. Every message box is
// noted and closed at once.
class LoadFromFolder : public ReplaceFileTest {
 protected:
  void SetUp() override {
    ReplaceFileTest::SetUp();
    previous = fs::current_path();
    fs::current_path(dir);
    platform.SetSaves(std::make_unique<TSaveFileStore>(kSaveFileName));
    platform.SetNestedLoop([this](const std::function<bool()>&) {
      TOpenModal& box = *platform.Modals().back();
      messages.push_back(box.text);
      box.closed = true;
    });
  }
  void TearDown() override {
    fs::current_path(previous);
    ReplaceFileTest::TearDown();
  }

  // A load that waits on the file ends the test program rather than hang it.
  void Load() {
    std::signal(SIGALRM, [](int) {
      static const char kText[] = "LoadGame is blocked on the save file\n";
      (void)!::write(2, kText, sizeof kText - 1);
      ::_exit(1);
    });
    ::alarm(20);
    LoadGame(game);
    ::alarm(0);
  }

  // The bytes of a save whose Wage, 500, travels in the extension.
  static std::string ASave() {
    TScriptedPlatform otherPlatform;
    TGame other(otherPlatform);
    other.GameState.Money = 777;
    other.GameState.Wage = 500;
    return EncodeSave(other);
  }

  fs::path previous;
  TScriptedPlatform platform;
  TGame game{platform};
  std::vector<std::string> messages;
};

void WriteFile(const char* name, const std::string& bytes, off_t size) {
  std::ofstream(name, std::ios::binary) << bytes;
  ASSERT_EQ(::truncate(name, size), 0);  // sparse: the zeros take no disk
}

struct TLoadCase {
  const char* what;
  std::function<void()> make;  // makes SaveGave.sav in the working folder
  bool loads;
};

TEST_F(LoadFromFolder, OnlyARegularFileNoLongerThanTheLargestSaveLoads) {
  const std::string save = ASave();
  const off_t limit = static_cast<off_t>(LargestSaveBytes());
  std::string noise(4000, '\0');
  uint32_t x = 2463534242u;  // a fixed xorshift: the same noise every run
  for (char& c : noise) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    c = static_cast<char>(x);
  }
  const TLoadCase cases[] = {
      {"a named pipe nobody writes", [] { ASSERT_EQ(::mkfifo(kSaveFileName, 0600), 0); }, false},
      {"a link to /dev/zero", [] { fs::create_symlink("/dev/zero", kSaveFileName); }, false},
      {"a link to /dev/urandom", [] { fs::create_symlink("/dev/urandom", kSaveFileName); }, false},
      {"a save and zeros up to the limit", [&] { WriteFile(kSaveFileName, save, limit); }, true},
      {"a save and zeros one byte beyond", [&] { WriteFile(kSaveFileName, save, limit + 1); },
       false},
      {"4000 random bytes",
       [&] { WriteFile(kSaveFileName, noise, static_cast<off_t>(noise.size())); }, false},
      {"a save and random bytes up to the largest save",
       [&] { WriteFile(kSaveFileName, save + noise.substr(0, limit - save.size()), limit); }, true},
      {"a save and 10 GiB of zeros", [&] { WriteFile(kSaveFileName, save, off_t{10} << 30); },
       false},
      {"a link to a save",
       [&] {
         WriteFile("elsewhere.sav", save, static_cast<off_t>(save.size()));
         fs::create_symlink("elsewhere.sav", kSaveFileName);
       },
       true},
  };
  for (const TLoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    messages.clear();
    game.GameState.Money = 12000;
    game.GameState.Wage = 0;
    const TGameState before = game.GameState;
    c.make();
    Load();
    if (c.loads) {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(game.GameState.Money, 777);
      EXPECT_EQ(game.GameState.Wage, 500);
    } else {
      EXPECT_EQ(messages, std::vector<std::string>{"Ошибка загрузки игры"});
      EXPECT_TRUE(game.GameState == before);
    }
  }
}

TEST_F(LoadFromFolder, TheLargestSaveIsReadWhole) {
  // Every record byte 0A, written 0D 0A, but Wage FF; its extension holds
  // the same numbers with Wage 500, so it counts only when read to its end.
  TScriptedPlatform otherPlatform;
  TGame other(otherPlatform);
  TGameState& s = other.GameState;
  s.DiscoVisits = s.MemoryMb = s.Mood = s.Experience = 0x0A;
  s.BankBalance = 0x0A0A;
  s.Wage = 500;
  const std::string encoded = EncodeSave(other);
  const std::string extension = encoded.substr(encoded.size() - 32);
  ASSERT_EQ(extension.substr(0, 4), "KVX1");
  std::string bytes;
  for (size_t i = 0; i < kRecordSize; ++i) bytes += i == 37 ? "\xFF" : "\x0D\x0A";
  bytes += extension;
  ASSERT_EQ(bytes.size(), 2 * kRecordSize - 1 + 32);
  WriteFile(kSaveFileName, bytes, static_cast<off_t>(bytes.size()));

  Load();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(game.GameState.Wage, 500);
  EXPECT_EQ(game.GameState.BankBalance, 0x0A0A);
  EXPECT_EQ(game.GameState.Money, 0x0A0A0A0A);
  EXPECT_EQ(game.GameState.HasMailbox, 1);
  EXPECT_TRUE(game.frmMain->LanguageLabel(6).Visible());
}

}  // namespace
