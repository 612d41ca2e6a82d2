// ButtonClick: a soft wooden "tock": D6 falling a fifth to G5 in 30 ms,
// with a faint octave and twelfth for body. Over in an eighth of a second,
// and held just long enough to be heard at a click's level without a sharp peak.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave ButtonClick() {
  static constexpr Partial kTimbre[] = {{1, 1, 0}, {2, 0.3f, 0.02f}, {3, 0.1f, 0.01f}};
  Wave wave(0.19, false);
  Tone t;
  t.frequency = 1174.66;  // D6
  t.glideTo = 783.99;     // G5
  t.glideTime = 0.03f;
  t.attack = 0.0015f;
  t.hold = 0.03f;
  t.release = 0.15f;
  t.decay = 0.08f;
  t.partials = kTimbre;
  AddTone(wave, t);
  return wave;
}

}  // namespace sounds
