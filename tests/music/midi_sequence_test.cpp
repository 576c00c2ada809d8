// The music's own sequencer: the piece parsed into one compact list of events
// in tick order, and played by the sample clock with its tempo changes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "music/fluid_common.h"
#include "music/fluid_media_player.h"
#include "music/midi_file.h"
#include "music/midi_sequence.h"
#include "music/midi_sequencer.h"
#include "music/offline_render.h"
#include "music/sound_font.h"

namespace fs = std::filesystem;

// For the comparisons below (found beside the type, in the global namespace).
static bool operator==(const TMidiEvent& a, const TMidiEvent& b) {
  return a.Tick == b.Tick && a.Status == b.Status && a.Data[0] == b.Data[0] &&
         a.Data[1] == b.Data[1] && a.Data[2] == b.Data[2];
}

static std::ostream& operator<<(std::ostream& out, const TMidiEvent& e) {
  return out << "{" << e.Tick << ", " << std::hex << int(e.Status) << ": " << int(e.Data[0]) << " "
             << int(e.Data[1]) << " " << int(e.Data[2]) << std::dec << "}";
}

namespace {

using TBytes = std::vector<unsigned char>;

void Append(TBytes& to, std::initializer_list<int> values) {
  to.insert(to.end(), values.begin(), values.end());
}

TBytes Chunk(const char* tag, const TBytes& body) {
  const size_t n = body.size();
  TBytes chunk = {uint8_t(tag[0]),  uint8_t(tag[1]),  uint8_t(tag[2]), uint8_t(tag[3]),
                  uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

TBytes File(int format, int division, std::initializer_list<TBytes> tracks) {
  TBytes file = Chunk("MThd", {0, uint8_t(format), 0, uint8_t(tracks.size()),
                               uint8_t(division >> 8), uint8_t(division)});
  for (const TBytes& track : tracks) {
    const TBytes chunk = Chunk("MTrk", track);
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

double Rms(const std::vector<float>& samples, double fromSeconds, double toSeconds) {
  const size_t from = 2 * static_cast<size_t>(fromSeconds * kRenderSampleRate);
  const size_t to =
      std::min(samples.size(), 2 * static_cast<size_t>(toSeconds * kRenderSampleRate));
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return from < to ? std::sqrt(sum / double(to - from)) : 0;
}

}  // namespace

TEST(MusicSequence, TracksAreMergedInTickOrderWithRunningStatusAndTempo) {
  const TBytes file =
      File(1, 96,
           {
               {
                   0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 us a quarter
                   0x00, 0xFF, 0x01, 0x03, 'a',  'b',  'c',   // text: dropped
                   0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // 96: 250000 us a quarter
                   0x00, 0xFF, 0x2F, 0x00,
               },
               {
                   0x00, 0xC0, 0x13,              // program change
                   0x00, 0xF0, 0x02, 0x7E, 0xF7,  // system exclusive: dropped
                   0x00, 0x90, 0x3C, 0x64,        // note on
                   0x60, 0x3C, 0x00,              // 96, running status
                   0x00, 0xB1, 0x40, 0x7F,        // 96, pedal on channel 1
                   0x30, 0xD1, 0x20,              // 144, channel pressure
                   0x10, 0x28,                    // 160, running status, one byte
                   0x20, 0xE1, 0x00, 0x40,        // 192, pitch bend
                   0x00, 0xFF, 0x2F, 0x00,
               },
           });
  const TMidiSequence sequence = ParseMidiSequence(file);
  EXPECT_EQ(sequence.Division, 96u);
  EXPECT_EQ(sequence.LengthTicks, 192);
  EXPECT_EQ(sequence.LengthTicks, MidiLengthTicks(file));
  // At one tick, the first track's events come first (the tempo before the
  // notes it times), and each track keeps its own order.
  const std::vector<TMidiEvent> expected = {
      {0, kTempoStatus, {0x07, 0xA1, 0x20}},
      {0, 0xC0, {0x13, 0, 0}},
      {0, 0x90, {0x3C, 0x64, 0}},
      {96, kTempoStatus, {0x03, 0xD0, 0x90}},
      {96, 0x90, {0x3C, 0, 0}},
      {96, 0xB1, {0x40, 0x7F, 0}},
      {144, 0xD1, {0x20, 0, 0}},
      {160, 0xD1, {0x28, 0, 0}},
      {192, 0xE1, {0x00, 0x40, 0}},
  };
  EXPECT_EQ(sequence.Events, expected);
  EXPECT_EQ(TempoOf(sequence.Events[3]), 250000u);
}

TEST(MusicSequence, APieceLongerThan32BitsOfTicksIsRefused) {
  TBytes track;
  // 17 of the longest deltas, each before a dropped text event.
  for (int i = 0; i < 17; ++i) Append(track, {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0x00});
  Append(track, {0x00, 0xFF, 0x2F, 0x00});
  const TBytes file = File(0, 96, {track});
  EXPECT_THROW(ParseMidiSequence(file), std::invalid_argument);
  EXPECT_THROW(MidiLengthTicks(file), std::invalid_argument);
}

// The densest valid files at the size limit: the events take at most four
// times the file, allocated once at their exact number.
TEST(MusicSequence, TheEventsOfADenseFileTakeAtMostFourTimesItsSize) {
  const struct {
    const char* what;
    std::vector<int> first;   // with its status byte
    std::vector<int> repeat;  // running status: delta and data only
  } cases[] = {
      {"program changes", {0x00, 0xC0, 0x05}, {0x00, 0x06}},
      {"notes", {0x00, 0x90, 0x3C, 0x64}, {0x01, 0x3C, 0x00}},
  };
  for (const auto& c : cases) {
    TBytes track(c.first.begin(), c.first.end());
    const size_t room = size_t(kMaxMidiFileBytes) - 14 - 8 - track.size() - 4;
    const size_t repeats = room / c.repeat.size();
    for (size_t i = 0; i < repeats; ++i)
      track.insert(track.end(), c.repeat.begin(), c.repeat.end());
    Append(track, {0x00, 0xFF, 0x2F, 0x00});
    const TBytes file = File(0, 96, {track});
    ASSERT_LE(file.size(), size_t(kMaxMidiFileBytes)) << c.what;

    const TMidiSequence sequence = ParseMidiSequence(file);
    EXPECT_EQ(sequence.Events.size(), repeats + 1) << c.what;
    EXPECT_EQ(sequence.ByteSize(), sequence.Events.size() * sizeof(TMidiEvent)) << c.what;
    EXPECT_LE(sequence.ByteSize(), 4 * file.size()) << c.what;
  }
}

// A piece of one second at 96 ticks a quarter: half a second at 120 a
// minute, then twice as fast. An organ note starts at tick 192 (0.75 s) and
// is still held at the end mark (tick 288).
class MusicSequencer : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("kvarnus-sequencer-" + std::to_string(getpid()) + ".mid");
    const TBytes file =
        File(1, 96,
             {
                 {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0,
                  0x90, 0x81, 0x40, 0xFF, 0x2F, 0x00},
                 {0x00, 0xC0, 0x13, 0x81, 0x40, 0x90, 0x45, 0x70, 0x60, 0xFF, 0x2F, 0x00},
             });
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), file.size());
  }
  void TearDown() override { fs::remove(path_); }

  fs::path path_;
};

TEST_F(MusicSequencer, TicksFollowTheTempoAndARewindLetsHeldNotesGo) {
  TFluidMediaPlayer player(TAudioOutput::Offline);
  player.Open(path_.string());
  ASSERT_EQ(player.Length(), 288);
  player.Play();

  // 0.5 s at 192 ticks a second, then 384 a second.
  std::vector<float> sound = player.Render(0.7);
  EXPECT_NEAR(player.Position(), 96 + 0.2 * 384, 1.5);
  EXPECT_LT(Rms(sound, 0, 0.7), 1e-4) << "the note came before its tick";
  sound = player.Render(0.4);
  const double held = Rms(sound, 0.1, 0.3);
  EXPECT_GT(held, 0.005) << "the note did not come at its tick";
  EXPECT_EQ(player.Position(), 288);
  EXPECT_GT(Rms(player.Render(0.5), 0.3, 0.5), held / 2) << "a held note stops by itself";

  // Back to the beginning at once, the held note let go.
  player.Play();
  EXPECT_EQ(player.Position(), 0);
  sound = player.Render(0.7);
  EXPECT_LT(Rms(sound, 0.4, 0.7), held / 20) << "the held note outlived the rewind";
  EXPECT_NEAR(player.Position(), 96 + 0.2 * 384, 1.5);
}

// What the sequencer sends is bounded by the sound it plays, whatever the
// file holds. The tunes are the densest a file at the size limit can be,
// played as the game plays them: asked once a second, and started again
// whenever they stand at their end.
namespace {

// A track of one event with its status and `repeat` (delta and data under
// running status, or a whole meta event) until the file reaches its limit.
TBytes DenseFile(const TBytes& first, const TBytes& repeat, int division = 96) {
  TBytes track = first;
  const size_t room = size_t(kMaxMidiFileBytes) - 14 - 8 - track.size() - 4;
  const size_t repeats = room / repeat.size();
  track.reserve(room + first.size() + 4);
  for (size_t i = 0; i < repeats; ++i) track.insert(track.end(), repeat.begin(), repeat.end());
  Append(track, {0x00, 0xFF, 0x2F, 0x00});
  return File(0, division, {track});
}

struct TSynth {
  music::TSettingsPtr Settings = music::NewSettings();
  music::TSynthPtr Synth;
  TSynth() {
    fluid_settings_setnum(Settings.get(), "synth.sample-rate", kRenderSampleRate);
    Synth = music::NewSynth(Settings.get());
  }
};

// `seconds` of sound a second at a time, the piece started again whenever it
// stands at its end, as the game's Sound clock does.
void PlayAsTheGameDoes(fluid_synth_t* synth, music::TMidiSequencer& sequencer, int seconds) {
  for (int second = 0; second < seconds; ++second) {
    if (second == 0 || sequencer.Position() >= sequencer.Length()) sequencer.Play();
    music::RenderFrames(synth, sequencer, kRenderSampleRate);
  }
}

}  // namespace

TEST(MusicSequencerWork, EventsSentAreBoundedByTheSoundPlayedForTheDensestFiles) {
  const struct {
    const char* what;
    TBytes file;
  } cases[] = {
      // About 700,000 of them: a piece of no length, started again every second.
      {"notes all at tick 0", DenseFile({0x00, 0x90, 0x3C, 0x64}, {0x00, 0x3C, 0x64})},
      {"a tempo change on every tick, a microsecond a quarter",
       DenseFile({0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01},
                 {0x01, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01})},
      // A note a tick at 32767 ticks a quarter, 120 a minute: 65,534 a second.
      {"a note on every tick", DenseFile({0x00, 0x90, 0x3C, 0x64}, {0x01, 0x3C, 0x64}, 0x7FFF)},
      {"controllers on every tick",
       DenseFile({0x00, 0xB0, 0x07, 0x64}, {0x01, 0x07, 0x64}, 0x7FFF)},
  };
  constexpr int kSeconds = 10;
  constexpr double kMost =
      music::TMidiSequencer::kEventBurst + kSeconds * music::TMidiSequencer::kEventsPerSecond;
  for (const auto& c : cases) {
    TSynth synth;
    music::TMidiSequencer sequencer(ParseMidiSequence(c.file), kRenderSampleRate);
    PlayAsTheGameDoes(synth.Synth.get(), sequencer, kSeconds);
    EXPECT_LE(sequencer.EventsSent(), kMost) << c.what;
    // The bound is what held it back, not a piece that stopped playing.
    EXPECT_GE(sequencer.EventsSent(), kMost - 2 * music::TMidiSequencer::kEventsPerSecond)
        << c.what;
  }
}

// Up to a burst's worth of events at one instant go out together; the next
// waits for the credit that the sound played brings back.
TEST(MusicSequencerWork, ABurstGoesOutAtOnceAndWhatIsBeyondItWaits) {
  const int burst = static_cast<int>(music::TMidiSequencer::kEventBurst);
  const struct {
    int notes;
    int sentAtOnce;
  } cases[] = {{1, 1}, {burst, burst}, {burst + 1, burst}, {2 * burst, burst}};
  for (const auto& c : cases) {
    TBytes track = {0x00, 0x90, 0x3C, 0x64};
    for (int i = 1; i < c.notes; ++i) Append(track, {0x00, 0x3C, 0x64});
    Append(track, {0x60, 0xFF, 0x2F, 0x00});  // the end half a second later
    TSynth synth;
    music::TMidiSequencer sequencer(ParseMidiSequence(File(0, 96, {track})), kRenderSampleRate);
    sequencer.Play();
    sequencer.Step(synth.Synth.get(), music::TMidiSequencer::kStepFrames);
    EXPECT_EQ(sequencer.EventsSent(), uint64_t(c.sentAtOnce)) << c.notes << " notes";
    // The rest within the time the credit takes to come back.
    const double wait = (c.notes - c.sentAtOnce) / music::TMidiSequencer::kEventsPerSecond;
    music::RenderFrames(synth.Synth.get(), sequencer,
                        int(std::ceil(wait * kRenderSampleRate)) + 64);
    EXPECT_EQ(sequencer.EventsSent(), uint64_t(c.notes)) << c.notes << " notes";
  }
}

// The game's tune is never held back: every event whose tick has been played
// has gone out, all through the piece, and it ends at its end mark.
TEST(MusicSequencerWork, TheShippedTuneIsNeverHeldBack) {
  const TMidiFile midi = ReadMidiFile(std::string(KVARNUS_SOURCE_DIR) + "/Sound/bumer_2.mid");
  const std::vector<TMidiEvent> events = midi.Sequence.Events;
  TSynth synth;
  music::TMidiSequencer sequencer(midi.Sequence, kRenderSampleRate);
  sequencer.Play();
  constexpr int kTenth = kRenderSampleRate / 10;
  for (int tenth = 0; sequencer.Position() < sequencer.Length(); ++tenth) {
    ASSERT_LT(tenth, 600) << "the tune did not end within a minute";
    music::RenderFrames(synth.Synth.get(), sequencer, kTenth);
    const int64_t played = sequencer.Position();
    const auto due = std::count_if(events.begin(), events.end(),
                                   [&](const TMidiEvent& e) { return e.Tick < played; });
    ASSERT_GE(sequencer.EventsSent(), uint64_t(due)) << "at " << tenth / 10.0 << " s";
  }
  EXPECT_EQ(sequencer.EventsSent(), events.size());
}

// Notes struck faster than they die away sound no more voices than the game
// allows, each of them as costly to synthesise as the rest of the
// synthesiser. Without the cap the same file fills FluidSynth's own 256.
TEST(MusicSequencerWork, NotesStruckWithoutEndSoundNoMoreVoicesThanAllowed) {
  const std::string soundFont = FindGeneralMidiSoundFont();
  ASSERT_FALSE(soundFont.empty()) << "no General MIDI soundfont: install timgm6mb-soundfont";
  TSynth synth;
  EXPECT_EQ(fluid_synth_get_polyphony(synth.Synth.get()), music::kSynthPolyphony);
  music::LoadSoundFont(synth.Synth.get(), soundFont);
  // A note a tick at 32767 ticks a quarter, on keys that take turns.
  TBytes track = {0x00, 0x90, 0x3C, 0x64};
  while (track.size() < 600000) Append(track, {0x01, int(24 + track.size() % 96), 0x64});
  Append(track, {0x00, 0xFF, 0x2F, 0x00});
  music::TMidiSequencer sequencer(ParseMidiSequence(File(0, 0x7FFF, {track})), kRenderSampleRate);
  sequencer.Play();
  int most = 0;
  for (int tenth = 0; tenth < 20; ++tenth) {
    music::RenderFrames(synth.Synth.get(), sequencer, kRenderSampleRate / 10);
    most = std::max(most, fluid_synth_get_active_voice_count(synth.Synth.get()));
  }
  EXPECT_GE(most, music::kSynthPolyphony)
      << "the notes did not fill the voices: the test shows nothing";
  // FluidSynth goes on counting a voice it has taken back for a note until
  // the voice has been cleared, so its count may pass the cap by a few.
  EXPECT_LT(most, 2 * music::kSynthPolyphony);
}
