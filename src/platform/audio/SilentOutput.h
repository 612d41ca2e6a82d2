// SilentOutput: pulls a mixer by elapsed time into a scratch buffer and
// discards the sound. Devices without a clock of their own use it to keep
// the mixer's voices moving in step with the game. Fractions of a frame are
// carried over, so 1/60 s steps and uneven window frames both add up exactly.
#pragma once
#include <vector>

namespace engine {

class Mixer;

class SilentOutput {
 public:
  void Pull(Mixer& mixer, double seconds);  // negative or non-finite times are ignored with a warning

 private:
  double carry_ = 0;  // frames owed but not pulled yet (below one)
  std::vector<float> scratch_;
};

}  // namespace engine
