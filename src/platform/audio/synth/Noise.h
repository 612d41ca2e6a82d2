// Noise: white noise from a fixed seed (xorshift32). Sounds carry their own
// little generator instead of drawing from engine::Random, so making a clip
// neither depends on nor disturbs the game's random sequence, and the same
// seed always gives the same sound.
#pragma once
#include <cstdint>

namespace engine::synth {

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

  float Next() {  // uniform in [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

}  // namespace engine::synth
