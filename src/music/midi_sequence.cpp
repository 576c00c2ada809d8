#include "music/midi_sequence.h"

#include <algorithm>
#include <stdexcept>

#include "music/midi_file.h"

namespace {

// Appends the events to an array sized beforehand.
class TCollect : public IMidiEventSink {
 public:
  explicit TCollect(std::vector<TMidiEvent>& events) : events_(events) {}

  void Channel(uint32_t tick, unsigned status, unsigned data1, unsigned data2) override {
    Add({tick,
         static_cast<uint8_t>(status),
         {static_cast<uint8_t>(data1), static_cast<uint8_t>(data2), 0}});
  }
  void Tempo(uint32_t tick, uint32_t micros) override {
    Add({tick,
         kTempoStatus,
         {static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
          static_cast<uint8_t>(micros)}});
  }

 private:
  void Add(const TMidiEvent& event) {
    // The counting walk saw the same file: more events would be a bug.
    if (events_.size() == events_.capacity()) throw std::logic_error("MIDI events miscounted");
    events_.push_back(event);
  }
  std::vector<TMidiEvent>& events_;
};

}  // namespace

TMidiSequence ParseMidiSequence(const std::vector<unsigned char>& bytes) {
  // Counted first, so that the array is allocated once at its final size.
  const TMidiSummary summary = WalkMidi(bytes, nullptr);
  TMidiSequence sequence;
  sequence.Division = summary.Division;
  sequence.LengthTicks = summary.LengthTicks;
  sequence.Events.reserve(summary.Events);
  TCollect collect(sequence.Events);
  WalkMidi(bytes, &collect);
  // Each track is in order already; the merge keeps ties in file order.
  const auto byTick = [](const TMidiEvent& a, const TMidiEvent& b) { return a.Tick < b.Tick; };
  if (!std::is_sorted(sequence.Events.begin(), sequence.Events.end(), byTick)) {
    std::stable_sort(sequence.Events.begin(), sequence.Events.end(), byTick);
  }
  return sequence;
}
