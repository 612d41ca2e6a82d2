#include "platform/audio/synth/NoiseHit.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Wave.h"

namespace engine::synth {

long long NoiseFrames(const NoiseHit& hit) { return SecondsToFrames(hit.length); }

void RenderNoise(const NoiseHit& hit, float* out) {
  Noise noise(hit.seed);
  OnePole highPass(hit.lowCut);
  OnePole lowPass(hit.highCut);
  const long long frames = NoiseFrames(hit);
  const long long attack = SecondsToFrames(0.001);
  const double fall = std::exp(-1.0 / (hit.decay * AudioClip::kSampleRate));
  double level = hit.gain;
  for (long long n = 0; n < frames; ++n) {
    double env = level;
    if (n < attack) env *= static_cast<double>(n) / static_cast<double>(attack);
    const double tail = static_cast<double>(frames - n) / (0.2 * static_cast<double>(frames));
    if (tail < 1.0) env *= tail;
    level *= fall;
    const float s = lowPass.LowPass(highPass.HighPass(noise.Next()));
    out[n] = static_cast<float>(env * s);
  }
}

}  // namespace engine::synth
