// SoundSynth with recipes of its own: levelling by loudness, edge fades,
// loops left whole, the cache, unknown names, and music as streams of a score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Loudness.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

constexpr double kLoudness = -20.0;
constexpr float kStep16 = 1.0f / AudioClip::kPcm16Scale;

// A 750 Hz tone at a level far from the one SoundSynth sets.
synth::Wave Hum(double seconds, float level, bool loops) {
  synth::Wave wave(seconds, loops);
  for (long long i = 0; i < wave.frames(); ++i)
    wave.Add(i, level * static_cast<float>(std::sin(2 * 3.14159265358979 * 750.0 * static_cast<double>(i) / 48000.0)));
  return wave;
}
synth::Wave QuietHum() { return Hum(0.5, 0.01f, false); }
synth::Wave LoudHum() { return Hum(0.5, 0.9f, false); }
synth::Wave ShortHum() { return Hum(0.1, 0.3f, false); }
synth::Wave LoopHum() { return Hum(0.5, 0.1f, true); }
synth::Wave Silence() { return synth::Wave(0.05, false); }

float Peak(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

TEST(SoundSynth, LevelsEachClipToItsLoudnessNotItsPeak) {
  SoundSynth::Register("TestQuiet", QuietHum, kLoudness);
  SoundSynth::Register("TestLoud", LoudHum, kLoudness);
  SoundSynth::Register("TestShort", ShortHum, kLoudness);
  SoundSynth::Register("TestLouder", LoudHum, kLoudness + 6);
  for (const char* name : {"TestQuiet", "TestLoud", "TestShort"})
    EXPECT_NEAR(MeasureClip(SoundSynth::Make(name)->samples).loudness, kLoudness, 0.01) << name;
  EXPECT_NEAR(MeasureClip(SoundSynth::Make("TestLouder")->samples).loudness, kLoudness + 6, 0.01);
  // The same loudness from a quarter of the window takes a peak about 6 dB higher.
  EXPECT_NEAR(GainToDb(Peak(SoundSynth::Make("TestShort")->samples) / Peak(SoundSynth::Make("TestLoud")->samples)),
              6.0, 0.5);
}

TEST(SoundSynth, FadesOnlyOneShotEdgesAndHoldsLoopsAs16Bit) {
  SoundSynth::Register("TestHum", LoudHum, kLoudness);
  SoundSynth::Register("TestLoop", LoopHum, kLoudness);
  const ClipPtr once = SoundSynth::Make("TestHum");
  const ClipPtr loop = SoundSynth::Make("TestLoop");
  EXPECT_EQ(once->samples.front(), 0.0f);
  EXPECT_LT(std::fabs(once->samples.back()), 1e-3f);
  EXPECT_TRUE(loop->samples.empty());
  // The loop's first frames are its own, not faded in: a quarter period in it stands at its crest.
  EXPECT_NEAR(loop->at(16), Peak(loop->ToFloats()), 0.01f + kStep16);
}

TEST(SoundSynth, CachesEachClipUntilItsRecipeOrLoudnessChanges) {
  SoundSynth::Register("TestSwap", LoudHum, kLoudness);
  const ClipPtr first = SoundSynth::Make("TestSwap");
  EXPECT_EQ(SoundSynth::Make("TestSwap"), first);
  SoundSynth::Register("TestSwap", LoudHum, kLoudness);  // the same again keeps its clip
  EXPECT_EQ(SoundSynth::Make("TestSwap"), first);
  SoundSynth::Register("TestSwap", LoudHum, kLoudness - 6);
  const ClipPtr quieter = SoundSynth::Make("TestSwap");
  EXPECT_NE(quieter, first);
  EXPECT_NEAR(Peak(quieter->samples) / Peak(first->samples), 0.5f, 0.01f);
  SoundSynth::Register("TestSwap", LoopHum, kLoudness);
  EXPECT_FALSE(SoundSynth::Make("TestSwap")->pcm16.empty());
}

// Made on a worker or on the spot, a clip is the same; a recipe replaced
// while its old clip is being made gives the new recipe's clip.
TEST(SoundSynth, ClipsMadeInTheBackgroundAreTheClipsMadeOnTheSpot) {
  SoundSynth::Register("TestHereHum", LoudHum, kLoudness);
  SoundSynth::Register("TestAwayHum", LoudHum, kLoudness);
  SoundSynth::PrepareInBackground({"TestAwayHum", "TestNeverRegistered"});
  const ClipPtr away = SoundSynth::Make("TestAwayHum");
  EXPECT_EQ(away->samples, SoundSynth::Make("TestHereHum")->samples);
  EXPECT_EQ(away->name, "TestAwayHum");
  EXPECT_EQ(SoundSynth::Make("TestAwayHum"), away);  // made once, then cached

  SoundSynth::Register("TestSwapAway", LoudHum, kLoudness);
  SoundSynth::PrepareInBackground({"TestSwapAway"});
  SoundSynth::Register("TestSwapAway", LoopHum, kLoudness);
  EXPECT_FALSE(SoundSynth::Make("TestSwapAway")->pcm16.empty());  // the loop, not the one-shot
}

TEST(SoundSynth, UnknownNameOrSilentRecipeIsLogged) {
  SoundSynth::Register("TestSilence", Silence, kLoudness);
  const sr_test::LogCapture logCapture;
  const ClipPtr unknown = SoundSynth::Make("Kazoo");
  const ClipPtr silent = SoundSynth::Make("TestSilence");
  const AudioStreamPtr noPiece = SoundSynth::Stream("Kazoo");
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(unknown->empty());
  EXPECT_EQ(unknown->name, "Kazoo");
  EXPECT_TRUE(Debug::Contains("no sound named 'Kazoo'", LogLevel::Warning));
  EXPECT_EQ(Peak(silent->samples), 0.0f);
  EXPECT_TRUE(Debug::Contains("TestSilence", LogLevel::Warning));
  EXPECT_EQ(noPiece, nullptr);
  EXPECT_TRUE(Debug::Contains("no music named 'Kazoo'", LogLevel::Warning));
}

synth::Score Chimes() {
  synth::Score score(1.0, 0.5f);
  for (int i = 0; i < 4; ++i) {
    synth::Tone t;
    t.start = 0.25 * i;
    t.frequency = 440.0 * (1 + i);
    t.hold = 0.3f;
    score.Add(t);
  }
  score.Finish();
  return score;
}

TEST(SoundSynth, EachStreamOfAPieceIsItsOwnButTheScoreIsShared) {
  SoundSynth::RegisterMusic("TestChimes", Chimes);
  const AudioStreamPtr a = SoundSynth::Stream("TestChimes");
  const AudioStreamPtr b = SoundSynth::Stream("TestChimes");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "TestChimes");
  EXPECT_EQ(a->period(), 48000);
  EXPECT_EQ(SoundSynth::MusicScore("TestChimes"), SoundSynth::MusicScore("TestChimes"));
  std::vector<float> first(3000), second(3000);
  a->Read(20000, first.data(), 3000);
  b->Read(20000, second.data(), 3000);
  EXPECT_EQ(first, second);
  EXPECT_GT(Peak(first), 0.1f);
}

}  // namespace
}  // namespace engine
