// ToolClick: picking something up: a round "bloop" that rises instead of
// falling, lower and longer than the button click so the two never blur.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave ToolClick() {
  static constexpr Partial kTimbre[] = {{1, 1, 0}, {2, 0.15f, 0.03f}, {3, 0.05f, 0.02f}};
  Wave wave(0.14, false);
  Tone t;
  t.frequency = 420;
  t.glideTo = 760;
  t.glideTime = 0.06f;
  t.attack = 0.004f;
  t.hold = 0.02f;
  t.release = 0.11f;
  t.decay = 0.05f;
  t.partials = kTimbre;
  AddTone(wave, t);
  return wave;
}

}  // namespace sounds
