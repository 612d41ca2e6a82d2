// NoiseHit: a burst of filtered white noise (a snap, a hat) under a fast
// attack, an exponential decay and a last fifth that fades to zero, so its
// end never clicks. The seed picks the noise: hits differ but repeat exactly.
#pragma once
#include <cstdint>

#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Noise.h"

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

// A hit being played, a run at a time (see ToneVoice).
class NoiseVoice {
 public:
  explicit NoiseVoice(const NoiseHit& hit);
  void Render(float* out, long long frames);  // the next frames (no further than its end), overwriting out
  [[nodiscard]] long long left() const { return frames_ - n_; }

 private:
  Noise noise_;
  OnePole highPass_, lowPass_;
  long long frames_, attack_;
  double fall_, level_;
  long long n_ = 0;
};

}  // namespace engine::synth
