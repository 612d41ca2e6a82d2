// The loudness meter against signals whose readings the broadcast standards
// give: steady sines, the relative gate, peaks between samples, and clips
// metered as the game plays them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/Loudness.h"

namespace engine {
namespace {

constexpr int kRate = 48000;

// A sine on every channel of an interleaved buffer.
std::vector<float> Sine(double hz, double dbfs, double seconds, int channels, double phase = 0) {
  const auto frames = static_cast<size_t>(seconds * kRate);
  const double amplitude = DbToGain(dbfs);
  std::vector<float> out(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      out[i * channels + c] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate + phase));
  return out;
}

TEST(Loudness, SteadySinesReadAsTheStandardSays) {
  struct Case {
    int channels;
    double dbfs;
    double lufs;  // a 1 kHz sine in every channel
  };
  for (const Case& c : {Case{2, -23, -23.0}, Case{1, -20, -23.01}, Case{2, -3.01, -3.01}}) {
    LoudnessMeter meter(c.channels);
    meter.Add(Sine(997, c.dbfs, 5, c.channels));
    EXPECT_NEAR(meter.integrated(), c.lufs, 0.1) << c.channels << " channels at " << c.dbfs;
    EXPECT_NEAR(meter.maxMomentary(), c.lufs, 0.1);
  }
}

TEST(Loudness, QuietPassagesFallUnderTheRelativeGateAndSilenceUnderTheAbsolute) {
  LoudnessMeter meter(2);
  meter.Add(Sine(997, -36, 4, 2));
  meter.Add(Sine(997, -23, 12, 2));
  meter.Add(Sine(997, -36, 4, 2));
  meter.Add(std::vector<float>(kRate * 2 * 5, 0.0f));
  EXPECT_NEAR(meter.integrated(), -23.0, 0.15);
  LoudnessMeter silent(2);
  silent.Add(std::vector<float>(kRate * 2, 0.0f));
  EXPECT_EQ(silent.integrated(), LoudnessMeter::kSilence);
  EXPECT_EQ(silent.truePeak(), LoudnessMeter::kSilence);
}

TEST(Loudness, TruePeakFindsTheCrestBetweenSamples) {
  // A quarter of the rate, 45 degrees on: every sample stands at 0.707, the wave reaches 1.
  LoudnessMeter meter(1);
  meter.Add(Sine(kRate / 4.0, 0, 0.1, 1, std::numbers::pi / 4));
  meter.Add(std::vector<float>(64, 0.0f));
  EXPECT_NEAR(meter.samplePeak(), -3.01, 0.05);
  EXPECT_NEAR(meter.truePeak(), 0.0, 0.5);
  // A slow sine's true peak is its sample peak.
  LoudnessMeter slow(1);
  slow.Add(Sine(100, -6, 0.5, 1));
  EXPECT_NEAR(slow.truePeak(), -6.0, 0.05);
}

TEST(Loudness, AClipIsMeteredOnBothChannelsAndAShortOneInAFullWindow) {
  const std::vector<float> long_ = Sine(997, -20, 2, 1);
  EXPECT_NEAR(MeasureClip(long_).loudness, -20.0, 0.1);  // 3 dB over the same sine on one channel
  EXPECT_NEAR(MeasureClip(long_).truePeak, -20.0, 0.05);
  // 100 ms of it fills a quarter of the 400 ms window: 6 dB less.
  const std::vector<float> short_(long_.begin(), long_.begin() + kRate / 10);
  EXPECT_NEAR(MeasureClip(short_).loudness, -26.0, 0.2);
  EXPECT_EQ(MeasureClip({}).loudness, LoudnessMeter::kSilence);
}

}  // namespace
}  // namespace engine
