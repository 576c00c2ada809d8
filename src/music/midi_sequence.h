#pragma once
// A MIDI piece as the sequencer plays it: every channel message and tempo
// change of every track in one array ordered by tick, eight bytes an event.
// Events at the same tick keep the order of their tracks in the file, and of
// the file within a track.
#include <cstddef>
#include <cstdint>
#include <vector>

struct TMidiEvent {
  uint32_t Tick;   // from the start of the piece
  uint8_t Status;  // 0x80..0xEF: a channel message; kTempoStatus: a tempo change
  // A channel message's data bytes (the second is 0 for one-byte messages),
  // or a tempo in microseconds a quarter note, most significant byte first.
  uint8_t Data[3];
};
static_assert(sizeof(TMidiEvent) == 8);

inline constexpr uint8_t kTempoStatus = 0xFF;

struct TMidiSequence {
  unsigned Division = 0;    // ticks a quarter note
  int64_t LengthTicks = 0;  // the longest track, up to its end mark
  std::vector<TMidiEvent> Events;

  // The memory the events take.
  size_t ByteSize() const { return Events.capacity() * sizeof(TMidiEvent); }
};

// Throws std::invalid_argument with the reason (in Russian) when the bytes
// are not a MIDI file the game plays (see MidiLengthTicks).
TMidiSequence ParseMidiSequence(const std::vector<unsigned char>& bytes);

// The microseconds a quarter note of a tempo event.
inline uint32_t TempoOf(const TMidiEvent& event) {
  return uint32_t{event.Data[0]} << 16 | uint32_t{event.Data[1]} << 8 | event.Data[2];
}
