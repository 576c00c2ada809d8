// The background music. Everything here runs without a sound card: the sound
// itself is checked by synthesising into memory.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/music_retry.h"
#include "music/fluid_media_player.h"
#include "music/midi_file.h"
#include "music/offline_render.h"
#include "music/sound_font.h"

namespace fs = std::filesystem;

namespace {

const char* const kTune = "Sound\\bumer_2.mid";  // as the game names it
constexpr double kAudible = 0.005;

// Root mean square of interleaved stereo samples between two moments.
double Rms(const std::vector<float>& samples, double fromSeconds, double toSeconds) {
  const size_t from = 2 * static_cast<size_t>(fromSeconds * kRenderSampleRate);
  const size_t to =
      std::min(samples.size(), 2 * static_cast<size_t>(toSeconds * kRenderSampleRate));
  if (from >= to) return 0;
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(to - from));
}

double Rms(const std::vector<float>& samples) { return Rms(samples, 0, 1e9); }

std::vector<unsigned char> Bytes(std::initializer_list<int> values) {
  return std::vector<unsigned char>(values.begin(), values.end());
}

std::vector<unsigned char> Concat(std::initializer_list<std::vector<unsigned char>> parts) {
  std::vector<unsigned char> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<unsigned char> Chunk(const char* tag, const std::vector<unsigned char>& body) {
  const size_t n = body.size();
  return Concat({Bytes({tag[0], tag[1], tag[2], tag[3], int(n >> 24 & 0xFF), int(n >> 16 & 0xFF),
                        int(n >> 8 & 0xFF), int(n & 0xFF)}),
                 body});
}

std::vector<unsigned char> Header(int format, int tracks, int division = 96) {
  return Chunk("MThd", Bytes({0, format, 0, tracks, division >> 8, division & 0xFF}));
}

// The game runs with the source tree's root as its working directory.
class MusicPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    fs::current_path(KVARNUS_SOURCE_DIR);
  }
  void TearDown() override { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

}  // namespace

TEST(MusicRender, ShippedTuneSoundsAllThroughAndThenEnds) {
  const std::string soundFont = FindGeneralMidiSoundFont();
  ASSERT_FALSE(soundFont.empty()) << "no General MIDI soundfont: install timgm6mb-soundfont";

  const std::vector<float> samples =
      RenderToSamples(std::string(KVARNUS_SOURCE_DIR) + "/" + kTune, soundFont, 40);
  ASSERT_EQ(samples.size(), 2u * 40 * kRenderSampleRate);

  for (int second = 0; second < 30; ++second) {
    EXPECT_GT(Rms(samples, second, second + 1), kAudible) << "silent in second " << second;
  }
  EXPECT_LT(Rms(samples, 37, 40), 1e-4) << "still sounding after 37 s";
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_LT(peak, 1.0f) << "clipped";
}

TEST(MusicMidiFile, LengthIsTheLongestTrackUpToItsEndMark) {
  const auto file = Concat({
      Header(1, 2),
      // Tempo, then the end mark 480 ticks later.
      Chunk("MTrk",
            Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x83, 0x60, 0xFF, 0x2F, 0x00})),
      // Chunks of other kinds are skipped.
      Chunk("XFIH", Bytes({1, 2, 3})),
      Chunk("MTrk", Bytes({
                        0x00, 0xF0, 0x02, 0x7E, 0xF7,  // system exclusive
                        0x00, 0xC0, 0x05,              // program change, one data byte
                        0x00, 0x06,                    // running status, one data byte
                        0x00, 0x90, 0x3C, 0x64,        // note on
                        0x60, 0x3C, 0x00,              // running status, 96 ticks
                        0x81, 0x40, 0x3E, 0x64,        // running status again, 192 ticks
                        0x00, 0xD0, 0x40,              // channel pressure, one data byte
                        0x83, 0x60, 0xFF, 0x2F, 0x00,  // end mark after 480 more
                        0x55, 0x55,                    // ignored after the end mark
                    })),
  });
  EXPECT_EQ(MidiLengthTicks(file), 96 + 192 + 480);
}

TEST(MusicMidiFile, RejectsWhatTheSynthesiserCannotPlay) {
  const auto track = Chunk(
      "MTrk", Bytes({0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00}));
  const auto good = Concat({Header(0, 1), track});
  ASSERT_EQ(MidiLengthTicks(good), 96);

  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"text", Bytes({'n', 'o', 't', 'e', 's', '\n'})},
      {"empty", {}},
      {"cut short", std::vector<unsigned char>(good.begin(), good.end() - 3)},
      {"no end mark", Concat({Header(0, 1), Chunk("MTrk", Bytes({0x00, 0x90, 0x3C, 0x64}))})},
      {"data byte without status",
       Concat({Header(0, 1), Chunk("MTrk", Bytes({0x00, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00}))})},
      {"fewer tracks than declared", Concat({Header(1, 2), track})},
      {"format 2", Concat({Header(2, 1), track})},
      {"SMPTE time", Concat({Header(0, 1, 0xE728), track})},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(MidiLengthTicks(c.bytes), std::invalid_argument) << c.what;
  }
}

TEST_F(MusicPlayer, OpenOfAMissingFileNamesIt) {
  TFluidMediaPlayer player;
  try {
    player.Open("Sound\\no_such_tune.mid");
    FAIL() << "opened a missing file";
  } catch (const TMediaError& e) {
    EXPECT_NE(std::string(e.what()).find("Sound/no_such_tune.mid"), std::string::npos) << e.what();
  }
  EXPECT_EQ(player.Length(), 0);
  EXPECT_EQ(player.Position(), 0);
  player.Play();  // nothing open: nothing happens
}

TEST_F(MusicPlayer, OpenOfAFileThatIsNotMidiSaysSo) {
  const fs::path dir = fs::temp_directory_path() / "kvarnus-music-test";
  fs::create_directories(dir);
  std::ofstream(dir / "notes.mid") << "do re mi\n";

  TFluidMediaPlayer player;
  // A backslash separates folders here as in the game's own path.
  try {
    player.Open(dir.string() + "\\notes.mid");
    FAIL() << "opened a text file";
  } catch (const TMediaError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("notes.mid"), std::string::npos) << message;
    EXPECT_NE(message.find("не является MIDI-файлом"), std::string::npos) << message;
  }
  fs::remove_all(dir);
}

TEST_F(MusicPlayer, OpensTheShippedTuneOrNamesTheAudioDeviceQuietly) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    TFluidMediaPlayer player;
    try {
      player.Open(kTune);
      EXPECT_EQ(player.Length(), ReadMidiFile(kTune).LengthTicks);
      player.Play();
      EXPECT_LE(player.Position(), player.Length());
    } catch (const TMediaError& e) {
      // A machine without a sound card, reported as such for the game's side.
      EXPECT_NE(std::string(e.what()).find("звуковое устройство"), std::string::npos) << e.what();
      EXPECT_NE(dynamic_cast<const TMediaDeviceError*>(&e), nullptr);
      EXPECT_FALSE(player.RemembersFailure());
    }
  }
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out + err, "");
}

TEST_F(MusicPlayer, PlaysToTheEndAndStartsAgainFromTheBeginning) {
  TFluidMediaPlayer player(TAudioOutput::Offline);
  player.Open(kTune);
  const int64_t length = player.Length();
  ASSERT_GT(length, 0);
  EXPECT_EQ(player.Position(), 0);

  player.Play();
  EXPECT_GT(Rms(player.Render(5)), kAudible);
  const int64_t after5 = player.Position();
  EXPECT_GT(after5, 0);
  EXPECT_LT(after5, length);

  // Play while playing goes on from where it is.
  player.Play();
  player.Render(1);
  EXPECT_GT(player.Position(), after5);

  // Looked at once a second, as the game does.
  int seconds = 6;
  while (player.Position() != length && seconds < 60) {
    player.Render(1);
    ++seconds;
  }
  EXPECT_GE(seconds, 20);
  EXPECT_LE(seconds, 40);

  // Caught at its end, while the last notes die away.
  player.Play();
  std::vector<float> again = player.Render(1);
  EXPECT_GT(Rms(again), kAudible);
  EXPECT_LT(player.Position(), length / 10);

  // Left alone long after its end, it stays there; Play starts it anew.
  while (player.Position() != length && seconds < 120) {
    player.Render(1);
    ++seconds;
  }
  player.Render(10);
  EXPECT_EQ(player.Position(), length);
  player.Play();
  again = player.Render(1);
  EXPECT_GT(Rms(again), kAudible);
  EXPECT_GT(player.Position(), 0);
  EXPECT_LT(player.Position(), length / 10);
}
