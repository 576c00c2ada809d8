#pragma once
// Plays a TMidiSequence on the synthesiser by the sample clock: whoever pulls
// the synthesiser's sound (the audio driver's thread, or the offline Render)
// lets the sequencer send the events that fall due before each piece of it.
//
// The game's thread only asks (Play, Position, Length); the thread that pulls
// the sound owns the place in the piece. They share nothing but atomics.
//
// What the sequencer sends is bounded by the sound it plays, whatever the
// file says: at most kEventBurst events at one instant and kEventsPerSecond
// a second of sound on average; the rest wait their turn. A file may put a
// whole two megabytes of notes at tick 0, a piece of no length that the game
// starts again every second: sent in one go, it kept a core busy for as long
// as the game ran. The game's own tune sends two dozen at its busiest instant
// and fifty in its busiest second, and is never held back.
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

  // Events (channel messages and tempo changes) sent since the start, for
  // the thread that pulls the sound.
  uint64_t EventsSent() const { return sent_; }

  static constexpr int kStepFrames = 64;
  static constexpr double kEventBurst = 256;
  static constexpr double kEventsPerSecond = 1000;

 private:
  void TakeRewind(fluid_synth_t* synth);
  // Counts `frames` of sound played towards the credit; returns them.
  int Played(int frames);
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
  size_t next_ = 0;     // the first event not sent
  int64_t sample_ = 0;  // frames played since the beginning
  bool ended_ = false;
  // The tempo in force, from a tick that fell on a (fractional) frame.
  uint32_t anchorTick_ = 0;
  double anchorSample_ = 0;
  double samplesPerTick_ = 0;
  // The events that may still go out before the clock moves on, refilled
  // as sound is played; kept across a rewind, so that starting again does
  // not send more.
  double credit_ = kEventBurst;
  uint64_t sent_ = 0;
};

}  // namespace music
