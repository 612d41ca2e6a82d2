// SoundSynth with recipes of its own: levelling, edge fades, loops left
// whole, the cache and unknown names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr float kLevel = 0.1f;  // the raw recipes' level, well under the peak SoundSynth sets
constexpr float kStep16 = 1.0f / AudioClip::kPcm16Scale;

// A constant level: a step at both ends that only the edge fade removes.
synth::Wave Hum(bool loops) {
  synth::Wave wave(0.05, loops);
  for (long long i = 0; i < wave.frames(); ++i) wave.Add(i, kLevel);
  return wave;
}
synth::Wave OneShotHum() { return Hum(false); }
synth::Wave LoopHum() { return Hum(true); }
synth::Wave Silence() { return synth::Wave(0.05, false); }

float Peak(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

TEST(SoundSynth, LevelsToThePeakAndFadesOnlyOneShotEdges) {
  SoundSynth::Register("TestHum", OneShotHum);
  SoundSynth::Register("TestLoop", LoopHum);
  const std::vector<float>& once = SoundSynth::Make("TestHum")->samples;
  const std::vector<float> loop = SoundSynth::Make("TestLoop")->ToFloats();  // loops are held as 16-bit
  EXPECT_FLOAT_EQ(Peak(once), SoundSynth::kPeak);
  EXPECT_NEAR(Peak(loop), SoundSynth::kPeak, kStep16);
  EXPECT_EQ(once.front(), 0.0f);
  EXPECT_LT(std::fabs(once.back()), 0.01f);
  EXPECT_FLOAT_EQ(once[once.size() / 2], SoundSynth::kPeak);  // the fade is at the edges only
  EXPECT_NEAR(loop.front(), SoundSynth::kPeak, kStep16);
  EXPECT_NEAR(loop.back(), SoundSynth::kPeak, kStep16);
}

TEST(SoundSynth, CachesEachClipUntilItsRecipeIsReplaced) {
  SoundSynth::Register("TestSwap", OneShotHum);
  const ClipPtr first = SoundSynth::Make("TestSwap");
  EXPECT_EQ(SoundSynth::Make("TestSwap"), first);
  SoundSynth::Register("TestSwap", OneShotHum);  // the same recipe again keeps its clip
  EXPECT_EQ(SoundSynth::Make("TestSwap"), first);
  SoundSynth::Register("TestSwap", LoopHum);
  const ClipPtr second = SoundSynth::Make("TestSwap");
  EXPECT_NE(second, first);
  EXPECT_NEAR(second->at(0), SoundSynth::kPeak, kStep16);
}

// Made on a worker or on the spot, a clip is the same; a recipe replaced
// while its old clip is being made gives the new recipe's clip.
TEST(SoundSynth, ClipsMadeInTheBackgroundAreTheClipsMadeOnTheSpot) {
  SoundSynth::Register("TestHereLoop", LoopHum);
  SoundSynth::Register("TestAwayLoop", LoopHum);
  SoundSynth::Register("TestAwayHum", OneShotHum);
  SoundSynth::PrepareInBackground({"TestAwayLoop", "TestAwayHum", "TestNeverRegistered"});
  const ClipPtr away = SoundSynth::Make("TestAwayLoop");
  EXPECT_EQ(away->pcm16, SoundSynth::Make("TestHereLoop")->pcm16);
  EXPECT_EQ(away->name, "TestAwayLoop");
  EXPECT_EQ(SoundSynth::Make("TestAwayLoop"), away);  // made once, then cached
  EXPECT_EQ(SoundSynth::Make("TestAwayHum")->samples.front(), 0.0f);

  SoundSynth::Register("TestSwapAway", OneShotHum);
  SoundSynth::PrepareInBackground({"TestSwapAway"});
  SoundSynth::Register("TestSwapAway", LoopHum);
  EXPECT_FALSE(SoundSynth::Make("TestSwapAway")->pcm16.empty());  // the loop, not the one-shot
}

TEST(SoundSynth, UnknownNameOrSilentRecipeIsLogged) {
  SoundSynth::Register("TestSilence", Silence);
  Debug::SetEcho(false);
  Debug::ClearLines();
  const ClipPtr unknown = SoundSynth::Make("Kazoo");
  const ClipPtr silent = SoundSynth::Make("TestSilence");
  Debug::SetEcho(true);
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(unknown->empty());
  EXPECT_EQ(unknown->name, "Kazoo");
  EXPECT_TRUE(Debug::Contains("Kazoo", LogLevel::Warning));
  EXPECT_EQ(Peak(silent->samples), 0.0f);
  EXPECT_TRUE(Debug::Contains("TestSilence", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
