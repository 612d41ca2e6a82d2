// The game's ten synthesised sounds: length, level, clean edges, seamless
// music loops, and that the recipes are deterministic and error-free.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/sounds/GameSounds.h"
#include "frontend/sounds/Recipes.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"

namespace {

using engine::ClipPtr;
using engine::Debug;
using engine::LogLevel;
using engine::LogLine;
using engine::SoundSynth;

struct Expected {
  const char* name;
  float minSeconds;
  float maxSeconds;
  bool loops;
};

// The tick sounds every second and the clicks on every tap, so they must be
// short; the music must be long enough not to repeat too often.
constexpr Expected kSounds[] = {
    {"ButtonClick", 0.03f, 0.2f, false},   {"ToolClick", 0.03f, 0.25f, false},
    {"TaskCompleted", 0.4f, 1.5f, false},  {"Error", 0.15f, 0.6f, false},
    {"TimeCountdown", 0.03f, 0.2f, false}, {"LevelCleared", 1.0f, 3.0f, false},
    {"LevelFailed", 1.0f, 3.0f, false},    {"Popup", 0.15f, 0.5f, false},
    {"MenuMusic", 30.0f, 90.0f, true},     {"GameplayMusic", 30.0f, 90.0f, true},
};

float Db(float amplitude) { return 20.0f * std::log10(amplitude); }

float Rms(const std::vector<float>& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

class SoundTest : public ::testing::TestWithParam<Expected> {
 protected:
  void SetUp() override { GameSounds::Register(); }
};

TEST_P(SoundTest, LengthAndFormat) {
  const Expected& e = GetParam();
  ClipPtr clip = SoundSynth::Make(e.name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, e.name);
  EXPECT_EQ(clip->sampleRate, 48000);
  EXPECT_GE(clip->length(), e.minSeconds);
  EXPECT_LE(clip->length(), e.maxSeconds);
}

TEST_P(SoundTest, PeakNearMinusThreeDbAndNeverClips) {
  ClipPtr clip = SoundSynth::Make(GetParam().name);
  float peak = 0;
  for (float s : clip->ToFloats()) {
    ASSERT_TRUE(std::isfinite(s));
    ASSERT_LE(std::fabs(s), 1.0f);
    peak = std::max(peak, std::fabs(s));
  }
  EXPECT_GE(Db(peak), -6.0f);
  EXPECT_LE(Db(peak), -1.0f);
}

TEST_P(SoundTest, EdgesDoNotClick) {
  const Expected& e = GetParam();
  const std::vector<float> s = SoundSynth::Make(e.name)->ToFloats();
  if (!e.loops) {
    // A one-shot starts and ends on silence.
    EXPECT_LT(std::fabs(s.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
    return;
  }
  // A loop's last sample leads into its first like any two neighbours...
  float largestStep = 0;
  for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
  const float seam = std::fabs(s.back() - s.front());
  EXPECT_LT(seam, 0.02f);
  EXPECT_LE(seam, largestStep);
  // ...and it flows: the music is still sounding on both sides of the seam
  // rather than faded out to hide it.
  const size_t tenth = 4800;
  EXPECT_GT(Rms(s, 0, tenth), 0.01f);
  EXPECT_GT(Rms(s, s.size() - tenth, tenth), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundTest, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<Expected>& info) { return std::string(info.param.name); });

TEST(GameSounds, RecipesAreDeterministic) {
  EXPECT_EQ(sounds::Popup().samples(), sounds::Popup().samples());  // filtered noise
  EXPECT_EQ(sounds::TaskCompleted().samples(), sounds::TaskCompleted().samples());
}

TEST(GameSounds, SongsAreWrittenWithoutErrors) {
  // Every note and bar of both songs parses: a typo would be logged and heard as a gap.
  Debug::SetEcho(false);
  Debug::ClearLines();
  (void)sounds::MenuMusic();
  (void)sounds::GameplayMusic();
  Debug::SetEcho(true);
  for (const LogLine& line : Debug::Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
