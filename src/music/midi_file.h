#pragma once
// Reading a standard MIDI file for the music player: checked for being a
// MIDI file the game can play, measured in ticks and turned into the compact
// list of events the sequencer plays (midi_sequence.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "music/file_stamp.h"
#include "music/midi_sequence.h"

struct TMidiFile {
  std::string Path;         // as opened, with '/' separators
  int64_t LengthTicks = 0;  // the longest track, up to its end mark
  TMidiSequence Sequence;   // what is played; the file's bytes are not kept
};

// The largest music file read. The game's tune is a few kilobytes; the limit
// keeps whatever else may lie under its name (a disk image, a link to
// /dev/zero) from filling memory; the parsed events take at most four times
// the file (eight bytes for an event of at least two).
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

// Ticks are counted in 32 bits: a piece that runs longer is refused.
inline constexpr int64_t kMaxMidiTicks = UINT32_MAX;

// What the reader hands on as it walks a file, track after track, each
// track's events in the file's order with their ticks from the start of the
// piece. System exclusive and meta events other than tempo are dropped.
class IMidiEventSink {
 public:
  virtual ~IMidiEventSink() = default;
  // A channel message, running status resolved: status 0x80..0xEF, with one
  // data byte (program change, channel pressure; data2 is then 0) or two.
  virtual void Channel(uint32_t tick, unsigned status, unsigned data1, unsigned data2) = 0;
  // A tempo change, in microseconds a quarter note.
  virtual void Tempo(uint32_t tick, uint32_t microsPerQuarter) = 0;
};

struct TMidiSummary {
  int64_t LengthTicks = 0;  // the longest track, up to its end mark
  unsigned Division = 0;    // ticks a quarter note
  uint64_t Events = 0;      // channel messages and tempo changes
};

// Checks the file as MidiLengthTicks does and hands its events to the sink,
// if there is one. Throws std::invalid_argument as MidiLengthTicks.
TMidiSummary WalkMidi(const std::vector<unsigned char>& bytes, IMidiEventSink* sink);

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
