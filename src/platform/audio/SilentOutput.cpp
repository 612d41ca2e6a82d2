/*
 * Turns elapsed seconds into whole frames, has the mixer render them chunk by chunk into one
 * reused buffer, and keeps the leftover fraction for the next call.
 */
#include "platform/audio/SilentOutput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
constexpr int kChunkFrames = 1024;
}

void SilentOutput::Pull(Mixer& mixer, double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    Debug::LogWarning("Audio: cannot advance by " + std::to_string(seconds) + " s; ignored");
    return;
  }
  // A step of 0.00103 s owes 49.44 frames: 49 are mixed, 0.44 is carried.
  const double owed = carry_ + seconds * Mixer::kSampleRate;
  long long frames = static_cast<long long>(std::floor(owed));
  carry_ = owed - static_cast<double>(frames);
  scratch_.resize(kChunkFrames * Mixer::kChannels);
  while (frames > 0) {
    const int chunk = static_cast<int>(std::min<long long>(frames, kChunkFrames));
    mixer.Mix(scratch_.data(), chunk);
    frames -= chunk;
  }
}

}  // namespace engine
