/*
 * Turns elapsed seconds into whole frames for the mixer to skip, keeping the remainder.
 */
#include "platform/audio/SilentOutput.h"

#include <cmath>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace engine {
void SilentOutput::Pull(Mixer& mixer, double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    Debug::LogWarning("Audio: cannot advance by " + std::to_string(seconds) + " s; ignored");
    return;
  }
  // At 48 kHz, 0.01001 s owes 480.48 frames: 480 are skipped, 0.48 waits.
  const double owed = carry_ + seconds * Mixer::kSampleRate;
  const auto frames = static_cast<long long>(std::floor(owed));
  carry_ = owed - static_cast<double>(frames);
  mixer.Skip(frames);
}

}  // namespace engine
