#pragma once
// Reading a standard MIDI file for the music player: the bytes as they are,
// checked for being a MIDI file the synthesiser can play, and the length of
// the piece in ticks.
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TMidiFile {
  std::string Path;                 // as opened, with '/' separators
  std::vector<unsigned char> Bytes;  // the whole file
  int64_t LengthTicks = 0;          // the longest track, up to its end mark
};

// The largest music file read. The game's tune is a few kilobytes; the limit
// keeps whatever else may lie under its name (a disk image, a link to
// /dev/zero) from filling memory, and so does the synthesiser's parsed copy,
// which is many times the file.
inline constexpr int64_t kMaxMidiFileBytes = 2 * 1024 * 1024;

// The game writes its paths with a backslash ("Sound\bumer_2.mid"); here
// either slash separates folders.
std::string NormaliseSeparators(const std::string& path);

// Throws TMediaError with a message for the player when the file is missing,
// is not a plain file (a folder, a pipe, a device), is larger than
// kMaxMidiFileBytes, cannot be read or is not a MIDI file of format 0 or 1.
// Never waits on a pipe or a device: only a plain file is read, and only up
// to the limit.
TMidiFile ReadMidiFile(const std::string& path);

// The length in ticks of a MIDI file held in memory. Throws
// std::invalid_argument with the reason (in Russian) when it is not one.
int64_t MidiLengthTicks(const std::vector<unsigned char>& bytes);

// What stat says of a file that tells one version of it from the next: the
// file itself, its size, and when its contents and its attributes (such as
// the permission to read it) last changed.
struct TFileStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  timespec Changed{};
  friend bool operator==(const TFileStamp& a, const TFileStamp& b);
};
// The stamp of the file the path leads to, or nothing when stat fails.
std::optional<TFileStamp> StampOf(const std::string& path);

// Reads music files and remembers the one that failed: the game opens the
// music again every second while it has none, and a file that gave an error
// is not read again while stat shows it unchanged. The error comes back from
// memory at the cost of one stat; once the file is replaced, written,
// touched or given other permissions it is read anew.
class TMidiFileSource {
 public:
  using TRead = std::function<TMidiFile(const std::string& path)>;
  explicit TMidiFileSource(TRead read = ReadMidiFile) : read_(std::move(read)) {}

  // As ReadMidiFile, or the remembered TMediaError of the same unchanged file.
  TMidiFile Read(const std::string& path);

 private:
  struct TFailure {
    std::string Path;
    TFileStamp Stamp;
    std::string Message;
  };
  TRead read_;
  std::optional<TFailure> failure_;
};
