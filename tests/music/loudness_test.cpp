// How loud the music is: the shipped tune, synthesised with the settings the
// game plays it with, sits at an ordinary listening level and never clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "music/offline_render.h"
#include "music/sound_font.h"

namespace {

// Level of interleaved stereo samples in decibels below full scale.
double RmsDbfs(const std::vector<float>& samples, double fromSeconds, double toSeconds) {
  const size_t from = 2 * static_cast<size_t>(fromSeconds * kRenderSampleRate);
  const size_t to =
      std::min(samples.size(), 2 * static_cast<size_t>(toSeconds * kRenderSampleRate));
  if (from >= to) return -INFINITY;
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return 10 * std::log10(sum / double(to - from));
}

}  // namespace

TEST(MusicLoudness, ShippedTuneIsAtListeningLevelAndNeverClips) {
  const std::string soundFont = FindGeneralMidiSoundFont();
  ASSERT_FALSE(soundFont.empty()) << "no General MIDI soundfont: install timgm6mb-soundfont";

  // The whole tune, which ends within 40 s; it sounds all through its first 30.
  const std::vector<float> samples =
      RenderToSamples(std::string(KVARNUS_SOURCE_DIR) + "/Sound/bumer_2.mid", soundFont, 40);
  const double level = RmsDbfs(samples, 0, 30);
  EXPECT_GE(level, -20.0) << "too quiet";
  EXPECT_LE(level, -14.0) << "too loud";

  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_LT(peak, 1.0f) << "clipped";
  // For whoever tunes the level.
  std::printf("first 30 s: %.1f dBFS RMS, peak %.3f (%.1f dBFS)\n", level, peak,
              20 * std::log10(peak));
}
