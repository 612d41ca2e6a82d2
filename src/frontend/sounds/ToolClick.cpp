// ToolClick: picking something up: a round "bloop" that rises from A4 to G5
// instead of falling, lower and longer than the button click so the two never blur.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave ToolClick() {
  static constexpr Partial kTimbre[] = {{1, 1, 0}, {2, 0.15f, 0.03f}, {3, 0.05f, 0.02f}};
  Wave wave(0.28, false);
  Tone t;
  t.frequency = 440.0;   // A4
  t.glideTo = 783.99;    // G5
  t.glideTime = 0.06f;
  t.attack = 0.006f;
  t.hold = 0.06f;
  t.release = 0.21f;
  t.decay = 0.12f;
  t.partials = kTimbre;
  AddTone(wave, t);
  return wave;
}

}  // namespace sounds
