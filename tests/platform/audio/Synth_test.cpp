// The building blocks of the recipes: the circular wave that makes loops
// seamless and the additive tone with its click-free envelope.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/synth/Tone.h"
#include "platform/audio/synth/Wave.h"

namespace engine::synth {
namespace {

int ZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

TEST(Wave, ALoopingWaveWrapsWhatRingsPastItsEnd) {
  Wave loop(0.01, true);  // 480 frames
  Wave once(0.01, false);
  for (Wave* w : {&loop, &once}) {
    w->Add(480 + 5, 0.5f);
    w->Add(-1, 0.5f);
    w->Add(7, 0.25f);
  }
  EXPECT_EQ(loop.samples()[5], 0.5f);
  EXPECT_EQ(once.samples()[5], 0.0f);
  EXPECT_EQ(once.samples()[7], 0.25f);
  EXPECT_EQ(loop.samples()[479], 0.0f);
}

TEST(Tone, PitchLevelAndSilentEdges) {
  Wave wave(0.5, false);
  Tone t;
  t.start = 0.1;
  t.frequency = MidiToHz(81);  // A5, 880 Hz
  t.gain = 0.5f;
  t.attack = 0.01f;
  t.hold = 0.2f;
  t.release = 0.05f;
  AddTone(wave, t);
  const std::vector<float>& s = wave.samples();
  const size_t begin = 4800, end = 4800 + 12480;  // start + attack + hold + release
  for (size_t i = 0; i < begin; ++i) ASSERT_EQ(s[i], 0.0f);
  for (size_t i = end; i < s.size(); ++i) ASSERT_EQ(s[i], 0.0f);
  EXPECT_LT(std::fabs(s[begin + 1]), 1e-3f);  // rises from nothing
  EXPECT_LT(std::fabs(s[end - 1]), 1e-3f);    // and falls back to it
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, 0.5f, 1e-3f);
  // 880 Hz over the 0.2 s hold: 352 crossings.
  EXPECT_NEAR(ZeroCrossings(s, begin + 480, begin + 480 + 9600), 352, 2);
}

TEST(Tone, GlideReachesItsTarget) {
  Wave wave(0.3, false);
  Tone t;
  t.frequency = 400;
  t.glideTo = 800;
  t.glideTime = 0.1f;
  t.hold = 0.25f;
  AddTone(wave, t);
  const std::vector<float>& s = wave.samples();
  // 0.1 s after the glide: 800 Hz, 160 crossings.
  EXPECT_NEAR(ZeroCrossings(s, 7200, 12000), 160, 2);
}

TEST(Tone, PartialsAboveHearingAreLeftOut) {
  static constexpr Partial kWithHigh[] = {{1, 1, 0}, {2, 0.5f, 0}};
  Wave plain(0.05, false), rich(0.05, false);
  Tone t;
  t.frequency = 12000;  // its octave would be 24 kHz
  AddTone(plain, t);
  t.partials = kWithHigh;
  AddTone(rich, t);
  EXPECT_EQ(plain.samples(), rich.samples());
}

}  // namespace
}  // namespace engine::synth
