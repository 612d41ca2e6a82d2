/*
 * Renders a hit as filtered noise under an envelope, high-pass before low-pass. NoiseVoice keeps
 * its position, filters and level between Render calls, so a hit can be drawn in runs.
 */
#include "platform/audio/synth/NoiseHit.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Wave.h"

namespace engine::synth {

long long NoiseFrames(const NoiseHit& hit) { return SecondsToFrames(hit.length); }

NoiseVoice::NoiseVoice(const NoiseHit& hit)
    : noise_(hit.seed),
      highPass_(hit.lowCut),
      lowPass_(hit.highCut),
      frames_(NoiseFrames(hit)),
      attack_(SecondsToFrames(0.001)),
      fall_(std::exp(-1.0 / (hit.decay * AudioClip::kSampleRate))),
      level_(hit.gain) {}

void NoiseVoice::Render(float* out, long long frames) {
  const long long end = std::min(frames_, n_ + frames);
  for (; n_ < end; ++n_) {
    double env = level_;
    if (n_ < attack_) env *= static_cast<double>(n_) / static_cast<double>(attack_);
    // Reaches 1.0 at the start of the last fifth: of 1000 frames, frame 800 gives 1.0 and frame
    // 900 gives 0.5.
    const double tail = static_cast<double>(frames_ - n_) / (0.2 * static_cast<double>(frames_));
    if (tail < 1.0) env *= tail;
    level_ *= fall_;
    const float s = lowPass_.LowPass(highPass_.HighPass(noise_.Next()));
    *out++ = static_cast<float>(env * s);
  }
}

}  // namespace engine::synth
