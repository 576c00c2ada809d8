#pragma once
// Plays a TMidiSequence on the synthesiser by the sample clock: whoever pulls
// the synthesiser's sound (the audio driver's thread, or the offline Render)
// lets the sequencer send the events that fall due before each piece of it.
//
// The game's thread only asks (Play, Position, Length); the thread that pulls
// the sound owns the place in the piece. They share nothing but atomics.
#include <atomic>
#include <cstdint>

#include <fluidsynth.h>

#include "music/midi_sequence.h"

namespace music {

class TMidiSequencer {
 public:
  // Nothing plays before Play.
  TMidiSequencer(TMidiSequence sequence, double sampleRate);
  TMidiSequencer(const TMidiSequencer&) = delete;
  TMidiSequencer& operator=(const TMidiSequencer&) = delete;

  // The game's thread. Plays on from where the piece stands; a piece standing
  // at its end starts again from the beginning (with all notes off) at the
  // next pull of sound, and Position says 0 from now on. Never waits.
  void Play();
  int64_t Length() const { return sequence_.LengthTicks; }
  // Ticks played; Length once the piece has ended.
  int64_t Position() const;

  // The thread that pulls the sound. Sends the events due now and returns
  // how many of the `frames` to synthesise before asking again: up to the
  // next event, but at least a block of kStepFrames (FluidSynth's own unit),
  // so events are late by less than that. The clock moves on by that much.
  int Step(fluid_synth_t* synth, int frames);
  // `frames` of sound in steps: render(offset, count) synthesises `count`
  // frames at `offset` into the caller's buffers and returns FLUID_OK.
  template <class TRender>
  int Pull(fluid_synth_t* synth, int frames, TRender&& render) {
    for (int done = 0; done < frames;) {
      const int count = Step(synth, frames - done);
      if (render(done, count) != FLUID_OK) return FLUID_FAILED;
      done += count;
    }
    return FLUID_OK;
  }

  static constexpr int kStepFrames = 64;

 private:
  void TakeRewind(fluid_synth_t* synth);
  void Send(fluid_synth_t* synth, const TMidiEvent& event);
  double SampleOf(uint32_t tick) const;
  int64_t TickAt(int64_t sample) const;
  void SetTempo(uint32_t microsPerQuarter);

  const TMidiSequence sequence_;
  const double sampleRate_;

  // Asked by the game's thread.
  std::atomic<bool> playing_{false};
  std::atomic<uint32_t> rewindsAsked_{0};
  // Told by the pulling thread: rewinds done, and the place in ticks.
  std::atomic<uint32_t> rewindsDone_{0};
  std::atomic<int64_t> position_{0};

  // The pulling thread's own: the place in the piece. A new audio driver
  // takes it over only after the old one has let go of the synthesiser.
  size_t next_ = 0;         // the first event not sent
  int64_t sample_ = 0;      // frames played since the beginning
  bool ended_ = false;
  // The tempo in force, from a tick that fell on a (fractional) frame.
  uint32_t anchorTick_ = 0;
  double anchorSample_ = 0;
  double samplesPerTick_ = 0;
};

}  // namespace music
