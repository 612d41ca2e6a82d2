// Random: the one seeded source of randomness of a run. Tests and --seed set
// the seed; nothing else in the game may draw random numbers.
#pragma once
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);          // restart the sequence from seed
  static int Range(int min, int maxExclusive);  // uniform integer in [min, maxExclusive); min when empty
  static float Range(float min, float max);     // uniform float in [min, max]
  static float Value();                          // uniform float in [0, 1]
};

}  // namespace engine
