#include "music/midi_sequencer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace music {
namespace {

// Until the piece says otherwise: 120 quarter notes a minute.
constexpr uint32_t kDefaultTempo = 500000;

}  // namespace

TMidiSequencer::TMidiSequencer(TMidiSequence sequence, double sampleRate)
    : sequence_(std::move(sequence)), sampleRate_(sampleRate) {
  SetTempo(kDefaultTempo);
}

void TMidiSequencer::Play() {
  if (Position() >= Length()) rewindsAsked_.fetch_add(1, std::memory_order_release);
  playing_.store(true, std::memory_order_release);
}

int64_t TMidiSequencer::Position() const {
  const uint32_t asked = rewindsAsked_.load(std::memory_order_acquire);
  // Acquire: a rewind seen done brings the place published with it.
  if (rewindsDone_.load(std::memory_order_acquire) != asked) return 0;
  return position_.load(std::memory_order_acquire);
}

void TMidiSequencer::SetTempo(uint32_t microsPerQuarter) {
  const double micros = std::max<uint32_t>(microsPerQuarter, 1);
  samplesPerTick_ = micros * 1e-6 * sampleRate_ / std::max(sequence_.Division, 1u);
}

double TMidiSequencer::SampleOf(uint32_t tick) const {
  return anchorSample_ + double(int64_t{tick} - int64_t{anchorTick_}) * samplesPerTick_;
}

int64_t TMidiSequencer::TickAt(int64_t sample) const {
  const double ticks = std::floor((double(sample) - anchorSample_) / samplesPerTick_);
  return anchorTick_ + static_cast<int64_t>(std::clamp(ticks, 0.0, double(UINT32_MAX)));
}

void TMidiSequencer::TakeRewind(fluid_synth_t* synth) {
  const uint32_t asked = rewindsAsked_.load(std::memory_order_acquire);
  if (asked == rewindsDone_.load(std::memory_order_relaxed)) return;
  // Controllers as at the start (a held pedal would keep notes sounding),
  // then every note let go.
  for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel) {
    fluid_synth_cc(synth, channel, 121, 0);
  }
  fluid_synth_all_notes_off(synth, -1);
  next_ = 0;
  sample_ = 0;
  ended_ = false;
  anchorTick_ = 0;
  anchorSample_ = 0;
  SetTempo(kDefaultTempo);
  position_.store(0, std::memory_order_relaxed);
  rewindsDone_.store(asked, std::memory_order_release);
}

void TMidiSequencer::Send(fluid_synth_t* synth, const TMidiEvent& event) {
  if (event.Status == kTempoStatus) {
    // The new tempo counts from the frame its tick fell on.
    anchorSample_ = SampleOf(event.Tick);
    anchorTick_ = event.Tick;
    SetTempo(TempoOf(event));
    return;
  }
  const int channel = event.Status & 0x0F;
  const int data1 = event.Data[0] & 0x7F;
  const int data2 = event.Data[1] & 0x7F;
  // A channel the synthesiser does not have is refused by it, and ignored.
  switch (event.Status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, channel, data1); break;
    case 0x90: fluid_synth_noteon(synth, channel, data1, data2); break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, data1, data2); break;
    case 0xC0: fluid_synth_program_change(synth, channel, data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | data2 << 7); break;
    default: break;
  }
}

int TMidiSequencer::Played(int frames) {
  credit_ = std::min(kEventBurst, credit_ + frames * kEventsPerSecond / sampleRate_);
  return frames;
}

int TMidiSequencer::Step(fluid_synth_t* synth, int frames) {
  TakeRewind(synth);
  if (frames <= 0) return 0;
  if (ended_ || !playing_.load(std::memory_order_acquire)) return Played(frames);

  const std::vector<TMidiEvent>& events = sequence_.Events;
  while (next_ < events.size() && credit_ >= 1 && SampleOf(events[next_].Tick) <= double(sample_)) {
    Send(synth, events[next_++]);
    credit_ -= 1;
    ++sent_;
  }
  const auto endTick = static_cast<uint32_t>(sequence_.LengthTicks);
  if (next_ == events.size() && SampleOf(endTick) <= double(sample_)) {
    ended_ = true;
    position_.store(sequence_.LengthTicks, std::memory_order_release);
    return Played(frames);
  }
  // Up to the next event or the end mark, whichever comes first.
  const uint32_t nextTick = next_ < events.size() ? events[next_].Tick : endTick;
  double until = std::ceil(SampleOf(nextTick)) - double(sample_);
  // An event held back goes out once there is credit for it.
  if (credit_ < 1)
    until = std::max(until, std::ceil((1 - credit_) * sampleRate_ / kEventsPerSecond));
  const int count =
      static_cast<int>(std::clamp(until, double(std::min(kStepFrames, frames)), double(frames)));
  sample_ += count;
  Played(count);
  // Short of the end until the events at the end mark have gone out.
  const int64_t last = std::max<int64_t>(sequence_.LengthTicks - 1, 0);
  position_.store(std::min(TickAt(sample_), last), std::memory_order_release);
  return count;
}

}  // namespace music
