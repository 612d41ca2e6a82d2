// NoiseHit: a burst of filtered white noise (a snap, a hat) under a fast
// attack, an exponential decay and a last fifth that fades to zero, so its
// end never clicks. The seed picks the noise: hits differ but repeat exactly.
#pragma once
#include <cstdint>

namespace engine::synth {

struct NoiseHit {
  double start = 0;      // seconds into the piece
  float gain = 1;
  float length = 0.1f;   // seconds
  float decay = 0.05f;   // seconds to 1/e
  double lowCut = 20;    // Hz, high-pass
  double highCut = 20000;  // Hz, low-pass
  uint32_t seed = 1;
};

[[nodiscard]] long long NoiseFrames(const NoiseHit& hit);
void RenderNoise(const NoiseHit& hit, float* out);  // its NoiseFrames samples, overwriting out

}  // namespace engine::synth
