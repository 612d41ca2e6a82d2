/*
 * Answers a help or version request and returns, or else steps a World by 1/60 s at a time until
 * Time::time() reaches the limit, 5 s unless the options set one.
 */
#include "platform/app/Application.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#ifndef SR_VERSION
#define SR_VERSION "dev"
#endif

namespace engine {

int RunApplication(const Options& options) {
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("sparkle-rooms %s\n", SR_VERSION);
    return 0;
  }
  // Seeded before the World exists, so random draws made while building it would follow the seed
  // too.
  if (options.seed) Random::Seed(*options.seed);
  World world;
  const double limit = options.seconds.value_or(5.0);
  const float step = 1.0f / 60.0f;
  while (Time::time() < limit) world.Step(step);
  return 0;
}

}  // namespace engine
