#include "platform/core/Random.h"

#include <random>

namespace engine {
namespace {
// mt19937_64 gives the same sequence on every platform for a given seed;
// we map to ranges ourselves because std distributions differ between
// standard libraries, which would break reproducible runs across ports.
std::mt19937_64& Engine() {
  static std::mt19937_64 engine(20261223);
  return engine;
}
}  // namespace

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejection sampling keeps the choice exactly uniform.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  do v = Engine()(); while (v >= limit);
  return static_cast<int>(min + static_cast<int64_t>(v % span));
}

float Random::Value() { return static_cast<float>(Engine()() >> 40) / static_cast<float>(1ull << 24); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
