// Hand-made clips for the mixer and device tests, small enough that the
// mixer's limiter leaves them untouched, so every output sample can be
// traced back to the clip frame it came from.
#pragma once
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace engine::testclips {

// The mixer's 5 ms fade, in frames at its 48 kHz.
constexpr int kGlideFrames = 240;

// Frame i holds (i + 1) / 10000: the output tells where the source is.
inline ClipPtr Ramp(int frames) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Ramp";
  for (int i = 0; i < frames; ++i) clip->samples.push_back(static_cast<float>(i + 1) / 10000.0f);
  return clip;
}

inline ClipPtr Constant(int frames, float value) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Constant";
  clip->samples.assign(static_cast<size_t>(frames), value);
  return clip;
}

inline float RampAt(int frame) { return static_cast<float>(frame + 1) / 10000.0f; }

// Mixes frames and returns the left channel; both channels must agree.
inline std::vector<float> Pull(Mixer& mixer, int frames) {
  std::vector<float> stereo(static_cast<size_t>(frames) * 2, -99.0f);
  mixer.Mix(stereo.data(), frames);
  std::vector<float> left(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    left[i] = stereo[2 * i];
    if (stereo[2 * i] != stereo[2 * i + 1]) left[i] = NAN;  // fails any comparison
  }
  return left;
}

}  // namespace engine::testclips
