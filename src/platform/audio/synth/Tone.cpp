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
constexpr size_t kMaxPartials = 8;
constexpr Partial kSine[] = {{1, 1, 0}};

struct PartialState {
  double ratio = 1;
  double level = 0;       // current amplitude
  double fall = 1;        // level multiplier per frame
  double re = 1, im = 0;  // the phasor (steady tones)
  double rotRe = 1, rotIm = 0;
};

double PerFrameFall(float seconds) { return seconds > 0 ? std::exp(-1.0 / (seconds * kRate)) : 1.0; }

// Raised-cosine edges: value and slope are continuous at both ends.
double Rise(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); }
}  // namespace

double MidiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Tone Instrument::Note(double start, double frequency, double length, float velocity) const {
  Tone t;
  t.start = start;
  t.frequency = frequency;
  t.gain = gain * velocity;
  t.attack = attack;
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
  return {std::max<long long>(1, SecondsToFrames(tone.attack)), std::max<long long>(0, SecondsToFrames(tone.hold)),
          std::max<long long>(1, SecondsToFrames(tone.release))};
}
}  // namespace

long long ToneFrames(const Tone& tone) { return EnvelopeOf(tone).total(); }

void AddTone(Wave& wave, const Tone& tone) {
  std::vector<float> samples(static_cast<size_t>(ToneFrames(tone)));
  RenderTone(tone, samples.data());
  const long long first = SecondsToFrames(tone.start);
  for (size_t n = 0; n < samples.size(); ++n) wave.Add(first + static_cast<long long>(n), samples[n]);
}

void RenderTone(const Tone& tone, float* out) {
  const std::span<const Partial> partials = tone.partials.empty() ? std::span<const Partial>(kSine) : tone.partials;
  assert(partials.size() <= kMaxPartials && "a tone has at most 8 partials");
  const bool glides = tone.glideTo > 0 && tone.glideTime > 0;
  const double topFrequency = glides ? std::max(tone.frequency, tone.glideTo) : tone.frequency;

  std::array<PartialState, kMaxPartials> state{};
  const size_t count = std::min(partials.size(), kMaxPartials);
  for (size_t p = 0; p < count; ++p) {
    PartialState& s = state[p];
    s.ratio = partials[p].ratio;
    s.level = topFrequency * s.ratio < kHighest ? partials[p].gain : 0.0;
    s.fall = PerFrameFall(partials[p].decay);
    const double w = 2.0 * std::numbers::pi * tone.frequency * s.ratio / kRate;
    s.rotRe = std::cos(w);
    s.rotIm = std::sin(w);
  }

  const Envelope e = EnvelopeOf(tone);
  const long long attack = e.attack, hold = e.hold, release = e.release;
  const long long total = e.total();
  const double bodyFall = PerFrameFall(tone.decay);
  const double glidePerFrame = glides ? std::log(tone.glideTo / tone.frequency) / (tone.glideTime * kRate) : 0.0;
  const long long glideFrames = glides ? SecondsToFrames(tone.glideTime) : 0;

  double body = tone.gain;
  double phase = 0;
  for (long long n = 0; n < total; ++n) {
    double env = body;
    if (n < attack) env *= Rise(static_cast<double>(n) / static_cast<double>(attack));
    else if (n >= attack + hold) env *= Rise(1.0 - static_cast<double>(n - attack - hold) / static_cast<double>(release));
    body *= bodyFall;

    double sum = 0;
    if (glides) {
      const double f = tone.frequency * std::exp(glidePerFrame * static_cast<double>(std::min(n, glideFrames)));
      phase += 2.0 * std::numbers::pi * f / kRate;
      for (size_t p = 0; p < count; ++p) {
        sum += state[p].level * std::sin(state[p].ratio * phase);
        state[p].level *= state[p].fall;
      }
    } else {
      for (size_t p = 0; p < count; ++p) {
        PartialState& s = state[p];
        sum += s.level * s.im;
        const double re = s.re * s.rotRe - s.im * s.rotIm;
        s.im = s.re * s.rotIm + s.im * s.rotRe;
        s.re = re;
        s.level *= s.fall;
      }
    }
    out[n] = static_cast<float>(env * sum);
  }
}

}  // namespace engine::synth
