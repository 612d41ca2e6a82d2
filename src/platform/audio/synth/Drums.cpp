/*
 * Mixes one percussion hit into a wave that may already hold other sounds. AddDrum turns the drum
 * kind into fixed settings: noise goes through AddNoise, pitched parts through AddTone, and the
 * snap layers both from the same start time. Both paths end in Wave::Add, so the wave decides what
 * happens to frames past its end.
 */
#include "platform/audio/synth/Drums.h"

#include <cmath>
#include <numbers>

#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Tone.h"

namespace engine::synth {
namespace {
// AddDrum fills this by position, so the field order must match its lists.
struct NoiseHit {
  double start;
  float gain;
  float length;     // seconds
  float decay;      // seconds to 1/e
  double lowCut;    // Hz, high-pass
  double highCut;   // Hz, low-pass
  uint32_t seed;
};

void AddNoise(Wave& wave, const NoiseHit& hit) {
  Noise noise(hit.seed);
  OnePole highPass(hit.lowCut);
  OnePole lowPass(hit.highCut);
  const long long first = SecondsToFrames(hit.start);
  const long long frames = SecondsToFrames(hit.length);
  const long long attack = SecondsToFrames(0.001);
  // Multiplying by this once per frame leaves 1/e of the level after decay seconds, with no exp
  // call per sample.
  const double fall = std::exp(-1.0 / (hit.decay * AudioClip::kSampleRate));
  double level = hit.gain;
  for (long long n = 0; n < frames; ++n) {
    double env = level;
    if (n < attack) env *= static_cast<double>(n) / static_cast<double>(attack);
    // The last fifth fades to zero, so the hit's end never clicks.
    const double tail = static_cast<double>(frames - n) / (0.2 * static_cast<double>(frames));
    // For the snap's 0.16 s, tail reaches 1 at 0.128 s and falls from there.
    if (tail < 1.0) env *= tail;
    level *= fall;
    // Both filters carry state, so each noise sample passes through them once, in frame order.
    const float s = lowPass.LowPass(highPass.HighPass(noise.Next()));
    wave.Add(first + n, static_cast<float>(env * s));
  }
}
}  // namespace

void AddDrum(Wave& wave, Drum drum, double start, float gain, uint32_t seed) {
  switch (drum) {
    case Drum::Kick: {
      Tone t;
      t.start = start;
      t.frequency = 140;
      t.glideTo = 48;
      t.glideTime = 0.09f;
      t.gain = gain;
      t.attack = 0.003f;
      t.hold = 0.03f;
      t.release = 0.22f;
      t.decay = 0.12f;
      AddTone(wave, t);
      return;
    }
    case Drum::Snap: {
      AddNoise(wave, {start, gain, 0.16f, 0.045f, 1200, 6000, seed});
      Tone body;
      body.start = start;
      body.frequency = 190;
      body.gain = gain * 0.4f;
      body.attack = 0.002f;
      body.release = 0.1f;
      body.decay = 0.04f;
      AddTone(wave, body);
      return;
    }
    case Drum::Hat:
      AddNoise(wave, {start, gain, 0.07f, 0.018f, 6000, 14000, seed});
      return;
  }
}

}  // namespace engine::synth
