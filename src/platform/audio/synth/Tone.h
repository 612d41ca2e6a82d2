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
void RenderTone(const Tone& tone, float* out);         // its ToneFrames samples from its start, overwriting out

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
