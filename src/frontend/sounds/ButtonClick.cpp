// ButtonClick: a soft wooden "tock": a sine that falls a fifth in 30 ms,
// with a faint octave for body. Over in under a tenth of a second.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave ButtonClick() {
  static constexpr Partial kTimbre[] = {{1, 1, 0}, {2, 0.25f, 0.01f}};
  Wave wave(0.09, false);
  Tone t;
  t.frequency = 1100;
  t.glideTo = 740;
  t.glideTime = 0.03f;
  t.attack = 0.0015f;
  t.hold = 0.01f;
  t.release = 0.07f;
  t.decay = 0.02f;
  t.partials = kTimbre;
  AddTone(wave, t);
  return wave;
}

}  // namespace sounds
