/*
 * Turns a Tone into samples by summing sine partials under an attack, hold and release envelope.
 * ToneVoice works out its per-frame factors once in the constructor, and Render advances them a
 * frame at a time, so its state carries over between runs. AddTone renders a whole tone and mixes
 * it into a Wave, while Instrument::Note builds the Tone from a timbre and a held length.
 */
#include "platform/audio/synth/Tone.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine::synth {
namespace {
constexpr double kRate = AudioClip::kSampleRate;
constexpr double kHighest = 20000.0;  // Hz; partials above are dropped
constexpr Partial kSine[] = {{1, 1, 0}};

// The factor that, applied once a frame, leaves 1/e after the given seconds; 0 seconds means no
// decay.
double PerFrameFall(float seconds) { return seconds > 0 ? std::exp(-1.0 / (seconds * kRate)) : 1.0; }

// Raised-cosine edges: value and slope are continuous at both ends.
double Rise(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); }
}  // namespace

// Twelve semitones double the frequency: 81 gives 880 Hz.
double MidiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Tone Instrument::Note(double start, double frequency, double length, float velocity) const {
  Tone t;
  t.start = start;
  t.frequency = frequency;
  t.gain = gain * velocity;
  t.attack = attack;
  // The attack counts as part of the held length: 0.5 s with a 0.1 s attack holds for 0.4 s. A
  // note shorter than its attack still gets the full attack, with no hold.
  t.hold = std::max(0.0f, static_cast<float>(length) - attack);
  t.release = release;
  t.decay = decay;
  t.partials = partials;
  return t;
}

namespace {
struct Envelope {
  long long attack, hold, release;
  [[nodiscard]] long long total() const { return attack + hold + release; }
};
Envelope EnvelopeOf(const Tone& tone) {
  // Attack and release last at least one frame because Render divides by both.
  return {std::max<long long>(1, SecondsToFrames(tone.attack)), std::max<long long>(0, SecondsToFrames(tone.hold)),
          std::max<long long>(1, SecondsToFrames(tone.release))};
}
}  // namespace

long long ToneFrames(const Tone& tone) { return EnvelopeOf(tone).total(); }

void AddTone(Wave& wave, const Tone& tone) {
  std::vector<float> samples(static_cast<size_t>(ToneFrames(tone)));
  ToneVoice(tone).Render(samples.data(), static_cast<long long>(samples.size()));
  const long long first = SecondsToFrames(tone.start);
  for (size_t n = 0; n < samples.size(); ++n) wave.Add(first + static_cast<long long>(n), samples[n]);
}

ToneVoice::ToneVoice(const Tone& tone) {
  const std::span<const Partial> partials = tone.partials.empty() ? std::span<const Partial>(kSine) : tone.partials;
  assert(partials.size() <= kMaxPartials && "a tone has at most 8 partials");
  glides_ = tone.glideTo > 0 && tone.glideTime > 0;
  frequency_ = tone.frequency;
  // The limit is tested at the higher end of the glide, so a partial that would cross it on the
  // way is silent throughout.
  const double topFrequency = glides_ ? std::max(tone.frequency, tone.glideTo) : tone.frequency;
  count_ = std::min(partials.size(), kMaxPartials);
  for (size_t p = 0; p < count_; ++p) {
    PartialState& s = state_[p];
    s.ratio = partials[p].ratio;
    s.level = topFrequency * s.ratio < kHighest ? partials[p].gain : 0.0;
    s.fall = PerFrameFall(partials[p].decay);
    const double w = 2.0 * std::numbers::pi * tone.frequency * s.ratio / kRate;
    s.rotRe = std::cos(w);
    s.rotIm = std::sin(w);
  }
  const Envelope e = EnvelopeOf(tone);
  attack_ = e.attack;
  hold_ = e.hold;
  release_ = e.release;
  total_ = e.total();
  bodyFall_ = PerFrameFall(tone.decay);
  // The change in log frequency per frame, so equal times cover equal musical intervals: a glide
  // from 440 to 880 Hz is at about 622 Hz halfway.
  glidePerFrame_ = glides_ ? std::log(tone.glideTo / tone.frequency) / (tone.glideTime * kRate) : 0.0;
  glideFrames_ = glides_ ? SecondsToFrames(tone.glideTime) : 0;
  body_ = tone.gain;
}

void ToneVoice::Render(float* out, long long frames) {
  const long long end = std::min(total_, n_ + frames);
  for (; n_ < end; ++n_) {
    double env = body_;
    if (n_ < attack_) env *= Rise(static_cast<double>(n_) / static_cast<double>(attack_));
    else if (n_ >= attack_ + hold_) env *= Rise(1.0 - static_cast<double>(n_ - attack_ - hold_) / static_cast<double>(release_));
    // The decay runs from the first frame, through attack and release as well.
    body_ *= bodyFall_;

    double sum = 0;
    if (glides_) {
      // Past glideFrames_ the exponent stops growing, so the tone stays at its target.
      const double f = frequency_ * std::exp(glidePerFrame_ * static_cast<double>(std::min(n_, glideFrames_)));
      // Phase is accumulated rather than computed from n_, so the changing frequency never makes
      // the wave jump.
      phase_ += 2.0 * std::numbers::pi * f / kRate;
      for (size_t p = 0; p < count_; ++p) {
        sum += state_[p].level * std::sin(state_[p].ratio * phase_);
        state_[p].level *= state_[p].fall;
      }
    } else {
      for (size_t p = 0; p < count_; ++p) {
        PartialState& s = state_[p];
        sum += s.level * s.im;
        // Turns the phasor by one frame's angle, a complex multiplication. The new re waits in a
        // local because the next line still needs the old one.
        const double re = s.re * s.rotRe - s.im * s.rotIm;
        s.im = s.re * s.rotIm + s.im * s.rotRe;
        s.re = re;
        s.level *= s.fall;
      }
    }
    *out++ = static_cast<float>(env * sum);
  }
}

}  // namespace engine::synth
