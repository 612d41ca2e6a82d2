// AudioClip: a named, immutable run of mono samples in [-1, 1] at 48 kHz,
// the one rate the mixer plays (every clip of the game is synthesised at
// that rate, so nothing is ever resampled). Samples are floats, or 16-bit
// for long clips (the music loops), which halves their memory for a noise
// floor far below anything the game plays; a clip holds one form or the
// other. Depends on nothing.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr int kSampleRate = 48000;
  static constexpr float kPcm16Scale = 32767.0f;

  std::string name;
  int sampleRate = kSampleRate;
  std::vector<float> samples;   // mono; empty when the clip is held as 16-bit
  std::vector<int16_t> pcm16;   // mono, full scale at kPcm16Scale; empty when held as floats

  [[nodiscard]] int frames() const {  // samples in the clip
    return static_cast<int>(samples.empty() ? pcm16.size() : samples.size());
  }
  [[nodiscard]] float at(int frame) const {  // one sample in [-1, 1]
    return samples.empty() ? static_cast<float>(pcm16[static_cast<size_t>(frame)]) / kPcm16Scale
                           : samples[static_cast<size_t>(frame)];
  }
  [[nodiscard]] float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate); }  // seconds
  [[nodiscard]] bool empty() const { return frames() == 0; }  // nothing to play
  [[nodiscard]] std::vector<float> ToFloats() const {
    std::vector<float> out(static_cast<size_t>(frames()));
    for (int i = 0; i < frames(); ++i) out[static_cast<size_t>(i)] = at(i);
    return out;
  }
  // Rounds the float samples to 16 bits (clamped to [-1, 1]) and lets the floats go.
  void StoreAs16Bit() {
    pcm16.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
      pcm16[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * kPcm16Scale));
    std::vector<float>().swap(samples);
  }
};

// Clips are shared: a playing source keeps its clip alive even if the cache drops it.
using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
