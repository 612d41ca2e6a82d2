// Popup: a soft whoosh as a pop-up slides in or out: noise through a
// band-pass that sweeps up from 500 Hz to 2.5 kHz, swelling and fading on
// a sine-squared curve, with a faint rising sine under it for body.
#include <cmath>
#include <numbers>

#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Filters.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave Popup() {
  constexpr double kLength = 0.32;
  Wave wave(kLength, false);
  Noise noise(7);
  BandPass band(1.4);
  const long long frames = wave.frames();
  for (long long n = 0; n < frames; ++n) {
    const double x = static_cast<double>(n) / static_cast<double>(frames);
    const double centre = 500.0 * std::pow(5.0, x);
    const double swell = std::sin(std::numbers::pi * x);
    wave.Add(n, static_cast<float>(swell * swell * band.Next(noise.Next(), centre)));
  }
  Tone body;
  body.frequency = 300;
  body.glideTo = 600;
  body.glideTime = 0.25f;
  body.gain = 0.08f;
  body.attack = 0.12f;
  body.release = 0.18f;
  AddTone(wave, body);
  return wave;
}

}  // namespace sounds
