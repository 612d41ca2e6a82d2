// Tone: one note of additive synthesis (a sum of sine partials) under an
// envelope, and Instrument: a timbre that turns notes into tones.
//
// The envelope rises with a raised-cosine attack, holds, then falls with a
// raised-cosine release that ends at exactly zero, so no note ever starts or
// stops with a click. Over the whole note the level can also decay
// exponentially (plucked and struck sounds), and each partial can decay
// faster on its own (bright attacks that mellow). Partials above 20 kHz are
// left out rather than folding back as aliasing.
//
// Steady tones run each partial as a rotating phasor (a few multiplies per
// sample, no sin calls), which keeps a half-minute of music fast to make;
// gliding tones fall back to sin per sample and are meant to be short.
#pragma once
#include <array>
#include <span>

#include "platform/audio/synth/Wave.h"

namespace engine::synth {

struct Partial {
  float ratio = 1;   // of the tone's frequency
  float gain = 1;
  float decay = 0;   // seconds for this partial to fall to 1/e; 0: follows the note
};

struct Tone {
  double start = 0;          // seconds into the wave
  double frequency = 440;    // Hz
  double glideTo = 0;        // Hz reached after glideTime (exponential glide); 0: no glide
  float glideTime = 0;       // seconds
  float gain = 1;
  float attack = 0.005f;     // seconds
  float hold = 0;            // seconds at full level after the attack
  float release = 0.05f;     // seconds from full level to silence
  float decay = 0;           // seconds for the whole note to fall to 1/e; 0: flat
  std::span<const Partial> partials;  // empty: a pure sine
};

void AddTone(Wave& wave, const Tone& tone);
[[nodiscard]] long long ToneFrames(const Tone& tone);  // attack + hold + release

// A tone being played: its samples in order, a run at a time, the same
// samples however the runs are cut (music renders its notes as it plays).
class ToneVoice {
 public:
  explicit ToneVoice(const Tone& tone);
  void Render(float* out, long long frames);  // the next frames (no further than its end), overwriting out
  [[nodiscard]] long long left() const { return total_ - n_; }

 private:
  struct PartialState {
    double ratio = 1;
    double level = 0;       // current amplitude
    double fall = 1;        // level multiplier per frame
    double re = 1, im = 0;  // the phasor (steady tones)
    double rotRe = 1, rotIm = 0;
  };
  static constexpr size_t kMaxPartials = 8;

  std::array<PartialState, kMaxPartials> state_{};
  size_t count_ = 0;
  bool glides_ = false;
  double frequency_ = 0;
  long long attack_ = 1, hold_ = 0, release_ = 1, total_ = 0;
  double bodyFall_ = 1, glidePerFrame_ = 0;
  long long glideFrames_ = 0;
  double body_ = 0, phase_ = 0;
  long long n_ = 0;
};

struct Instrument {
  std::span<const Partial> partials;
  float gain = 1;
  float attack = 0.005f;
  float release = 0.1f;
  float decay = 0;

  // The tone of a note held for length seconds, then released.
  [[nodiscard]] Tone Note(double start, double frequency, double length, float velocity = 1) const;
};

[[nodiscard]] double MidiToHz(int midi);  // 69 is A4, 440 Hz

}  // namespace engine::synth
