/*
 * Converts seconds to frames and mixes samples into a buffer by adding, wrapping or dropping those
 * past its end.
 */
#include "platform/audio/synth/Wave.h"

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace engine::synth {

long long SecondsToFrames(double seconds) { return std::llround(seconds * AudioClip::kSampleRate); }

Wave::Wave(double seconds, bool loops) : samples_(static_cast<size_t>(SecondsToFrames(seconds)), 0.0f), loops_(loops) {}

void Wave::Add(long long frame, float value) {
  const long long n = frames();
  // The empty check also keeps the modulo below from dividing by zero.
  if (frame < 0 || n == 0) return;
  if (frame >= n) {
    if (!loops_) return;
    frame %= n;
  }
  samples_[static_cast<size_t>(frame)] += value;
}

}  // namespace engine::synth
