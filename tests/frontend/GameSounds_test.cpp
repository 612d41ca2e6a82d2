// The game's sounds through the real synth path: every effect within its
// family's loudness window and the families in their order, headroom kept,
// clean edges, the error buzz above the small-speaker range; and the music:
// at its loudness, two minutes before it repeats, streamed as it plays equal
// to the piece rendered whole, and held in well under a megabyte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "frontend/sounds/GameSounds.h"
#include "frontend/sounds/Recipes.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/synth/ScoreStream.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

namespace {

using engine::ClipPtr;
using engine::Debug;
using engine::LogLine;
using engine::MeasureClip;
using engine::SoundSynth;
using Family = GameSounds::Family;

constexpr int kRate = 48000;

struct Length {
  const char* name;
  float minSeconds;
  float maxSeconds;
};

// The tick sounds every second, well apart, and the clicks on every tap
// (a tool click still sounding is not started again), so they must be short.
constexpr Length kLengths[] = {
    {"ButtonClick", 0.05f, 0.2f}, {"ToolClick", 0.05f, 0.3f},      {"TaskCompleted", 0.4f, 1.5f},
    {"Error", 0.15f, 0.6f},       {"TimeCountdown", 0.05f, 0.4f},  {"LevelCleared", 1.0f, 3.0f},
    {"LevelFailed", 1.0f, 3.0f},  {"Popup", 0.15f, 0.5f},
};

class GameSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override { GameSounds::Register(); }
};

TEST_F(GameSoundsTest, EveryEffectStandsInItsFamilysWindowWithHeadroom) {
  std::map<Family, std::vector<double>> byFamily;
  for (const GameSounds::Effect& effect : GameSounds::Effects()) {
    const ClipPtr clip = SoundSynth::Make(std::string(effect.name));
    const engine::ClipLoudness l = MeasureClip(clip->samples);
    SCOPED_TRACE(std::string(effect.name));
    EXPECT_NEAR(l.loudness, GameSounds::LoudnessOf(effect.family), 0.1);
    // Room for two at once, and for the music, under the limiter's knee (-2.5 dBFS).
    EXPECT_LE(l.truePeak, -3.0);
    byFamily[effect.family].push_back(l.loudness);
  }
  for (const auto& [family, loudness] : byFamily)
    EXPECT_LE(*std::max_element(loudness.begin(), loudness.end()) - *std::min_element(loudness.begin(), loudness.end()), 2.0);
  // The families keep their order, all over the music bed.
  EXPECT_GT(*std::min_element(byFamily[Family::End].begin(), byFamily[Family::End].end()),
            *std::max_element(byFamily[Family::Play].begin(), byFamily[Family::Play].end()));
  EXPECT_GT(*std::min_element(byFamily[Family::Play].begin(), byFamily[Family::Play].end()),
            *std::max_element(byFamily[Family::Ui].begin(), byFamily[Family::Ui].end()));
  EXPECT_GE(*std::min_element(byFamily[Family::Ui].begin(), byFamily[Family::Ui].end()),
            GameSounds::kMusicLoudness + 8.0 - 0.1);
  EXPECT_LE(*std::max_element(byFamily[Family::End].begin(), byFamily[Family::End].end()),
            GameSounds::kMusicLoudness + 12.0 + 0.1);
}

TEST_F(GameSoundsTest, EffectsAreShortEnoughAndStartAndEndOnSilence) {
  for (const Length& e : kLengths) {
    SCOPED_TRACE(e.name);
    const ClipPtr clip = SoundSynth::Make(e.name);
    EXPECT_EQ(clip->sampleRate, kRate);
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);
    EXPECT_LT(std::fabs(clip->samples.front()), 1e-3f);
    EXPECT_LT(std::fabs(clip->samples.back()), 1e-3f);
    for (float s : clip->samples) ASSERT_TRUE(std::isfinite(s));
  }
}

// The task chime comes again and again in a busy room: two of them ringing
// together, over the music, leave the limiter alone whatever the gap.
TEST_F(GameSoundsTest, TwoOverlappingChimesOverTheMusicStayUnderTheLimiter) {
  for (int gapMs = 20; gapMs <= 600; gapMs += 20) {
    engine::Mixer mixer;
    engine::AudioSource music(mixer), first(mixer), second(mixer);
    music.SetStream(SoundSynth::Stream("GameplayMusic"));
    music.SetLoop(true);
    first.SetClip(SoundSynth::Make("TaskCompleted"));
    second.SetClip(SoundSynth::Make("TaskCompleted"));
    music.Play();
    std::vector<float> out(2 * 48 * 1200);
    mixer.Mix(out.data(), 48 * 1000);  // into the music a while
    first.Play();
    mixer.Mix(out.data(), 48 * gapMs);
    second.Play();
    mixer.Mix(out.data(), 48 * 1200);
    EXPECT_EQ(mixer.limiterReport().limited, 0) << gapMs << " ms apart";
  }
}

// Through a 2nd-order 500 Hz high-pass (what a phone's speaker leaves) the
// error buzz keeps most of its loudness.
TEST_F(GameSoundsTest, TheErrorBuzzCarriesOnSmallSpeakers) {
  const std::vector<float> error = SoundSynth::Make("Error")->samples;
  // Butterworth, bilinear transform.
  const double k = std::tan(std::numbers::pi * 500.0 / kRate);
  const double norm = 1.0 / (1.0 + std::numbers::sqrt2 * k + k * k);
  const double b0 = norm, b1 = -2 * norm, b2 = norm;
  const double a1 = 2 * (k * k - 1) * norm, a2 = (1 - std::numbers::sqrt2 * k + k * k) * norm;
  std::vector<float> small(error.size());
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < error.size(); ++i) {
    const double y = b0 * error[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = error[i], y2 = y1, y1 = y;
    small[i] = static_cast<float>(y);
  }
  EXPECT_LE(MeasureClip(error).loudness - MeasureClip(small).loudness, 6.0);
}

TEST(GameSounds, RecipesAreDeterministicAndWrittenWithoutErrors) {
  EXPECT_EQ(sounds::Popup().samples(), sounds::Popup().samples());  // filtered noise
  EXPECT_EQ(sounds::TaskCompleted().samples(), sounds::TaskCompleted().samples());
  // Every note and bar of both pieces parses: a typo would be logged and heard as a gap.
  const sr_test::LogCapture logCapture;
  (void)sounds::MenuMusic();
  (void)sounds::GameplayMusic();
  for (const LogLine& line : Debug::Lines()) ADD_FAILURE() << line.text;
}

// Each piece rendered whole once (a little past its repeat), for the tests below.
class MusicTest : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    GameSounds::Register();
    for (const GameSounds::Piece& piece : GameSounds::Music()) {
      const std::string name(piece.name);
      const auto score = SoundSynth::MusicScore(name);
      Whole()[name] = engine::synth::RenderWhole(*score, score->period() + 4 * kRate);
    }
  }
  static std::map<std::string, std::vector<float>>& Whole() {
    static std::map<std::string, std::vector<float>> whole;
    return whole;
  }
};

TEST_P(MusicTest, RunsTwoMinutesBeforeItRepeatsAtTheMusicLoudness) {
  const auto score = SoundSynth::MusicScore(GetParam());
  EXPECT_GE(score->period(), 120 * kRate);
  const std::vector<float>& whole = Whole()[GetParam()];
  engine::LoudnessMeter meter(2);
  std::vector<float> stereo(2 * static_cast<size_t>(score->period()));
  for (long long i = 0; i < score->period(); ++i) stereo[2 * i] = stereo[2 * i + 1] = whole[static_cast<size_t>(i)];
  meter.Add(stereo);
  EXPECT_NEAR(meter.integrated(), GameSounds::kMusicLoudness, 0.5);
  EXPECT_LE(meter.truePeak(), -6.0);
}

TEST_P(MusicTest, StreamedAsItPlaysItEqualsThePieceRenderedWhole) {
  const std::vector<float>& whole = Whole()[GetParam()];
  const auto score = SoundSynth::MusicScore(GetParam());
  const long long period = score->period();
  engine::synth::ScoreStream stream(GetParam(), score);
  std::vector<float> out(8192);
  // Reads of every size from the start, a jump into the middle (a source
  // muted and unmuted), then on across the repeat.
  struct Read {
    long long frame;
    int frames;
  };
  const Read reads[] = {{0, 512},           {512, 1},           {513, 4999},          {5512, 8192},
                        {period / 2, 700},  {period / 2 + 700, 333},
                        {period - 3000, 4096}, {period + 1096, 8192}, {period + 9288, 1024}};
  size_t largest = 0;
  for (const Read& r : reads) {
    stream.Read(r.frame, out.data(), r.frames);
    for (int i = 0; i < r.frames; ++i)
      ASSERT_EQ(out[static_cast<size_t>(i)], whole[static_cast<size_t>(r.frame + i)]) << "frame " << r.frame + i;
    largest = std::max(largest, stream.heldBytes());
  }
  // Both pieces at once (a crossfade) stay far under a megabyte of samples.
  EXPECT_LE(largest, 16'384u);
}

INSTANTIATE_TEST_SUITE_P(BothPieces, MusicTest, ::testing::Values("MenuMusic", "GameplayMusic"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
