// Renders the game's tune for the page in a browser (make web):
//
//   kvarnus-render-tune MIDI SOUNDFONT OUT.wav
//
// The whole piece, from its start to its end mark, played by the game's own
// synthesiser settings (offline_render.h) with the soundfont the game plays
// it with, into a 16-bit stereo WAV file at 44.1 kHz. The piece's length in
// milliseconds, as the sequencer times it (its tempo changes included), goes
// to the standard output: the page starts the tune again after that long,
// as the game does once the piece has played to its end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "music/midi_file.h"
#include "music/offline_render.h"

namespace {

// The sequencer's tempo before the piece sets one: 120 quarter notes a minute.
constexpr uint32_t kDefaultTempo = 500000;

// How long the piece plays, in seconds: each stretch of ticks at the tempo in
// force, up to the longest track's end.
double LengthSeconds(const TMidiSequence& sequence) {
  const double division = std::max(sequence.Division, 1u);
  double seconds = 0;
  int64_t from = 0;
  uint32_t tempo = kDefaultTempo;
  for (const TMidiEvent& event : sequence.Events) {
    if (event.Status != kTempoStatus) continue;
    const int64_t tick = std::min<int64_t>(event.Tick, sequence.LengthTicks);
    seconds += double(tick - from) * std::max<uint32_t>(tempo, 1) * 1e-6 / division;
    from = tick;
    tempo = TempoOf(event);
  }
  seconds += double(sequence.LengthTicks - from) * std::max<uint32_t>(tempo, 1) * 1e-6 / division;
  return seconds;
}

void PutLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A canonical 44-byte header and the samples, clipped to 16 bits.
std::string Wav(const std::vector<float>& samples) {
  constexpr int kChannels = 2;
  constexpr int kBytesPerSample = 2;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  PutLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // integer PCM
  PutLE(out, kChannels, 2);
  PutLE(out, kRenderSampleRate, 4);
  PutLE(out, kRenderSampleRate * kChannels * kBytesPerSample, 4);
  PutLE(out, kChannels * kBytesPerSample, 2);
  PutLE(out, 8 * kBytesPerSample, 2);
  out += "data";
  PutLE(out, dataBytes, 4);
  for (const float sample : samples) {
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    PutLE(out, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: kvarnus-render-tune MIDI SOUNDFONT OUT.wav\n");
    return 2;
  }
  try {
    const TMidiFile midi = ReadMidiFile(argv[1]);
    const double seconds = LengthSeconds(midi.Sequence);
    // A WAV file counts its bytes in 32 bits: some three hours of sound.
    if (!(seconds > 0) || seconds * kRenderSampleRate * 4 > double(UINT32_MAX - 64)) {
      std::fprintf(stderr, "%s: a piece of %.0f s cannot be rendered\n", argv[1], seconds);
      return 1;
    }
    const std::vector<float> samples = RenderToSamples(argv[1], argv[2], seconds);
    const std::string wav = Wav(samples);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", argv[3]);
      return 1;
    }
    std::printf("%lld\n", static_cast<long long>(std::llround(seconds * 1000)));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
