// AudioClip: a named, immutable run of mono float samples in [-1, 1] at
// 48 kHz, the one format the mixer plays (every clip of the game is
// synthesised at that rate, so nothing is ever resampled). Depends on nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr int kSampleRate = 48000;

  std::string name;
  int sampleRate = kSampleRate;
  std::vector<float> samples;  // mono

  [[nodiscard]] int frames() const { return static_cast<int>(samples.size()); }  // samples in the clip
  [[nodiscard]] float length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }  // seconds
  [[nodiscard]] bool empty() const { return samples.empty(); }  // nothing to play
};

// Clips are shared: a playing source keeps its clip alive even if the cache drops it.
using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
