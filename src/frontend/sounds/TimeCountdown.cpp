// TimeCountdown: the tick of the last ten seconds: a short woodblock on G6
// (with an inharmonic overtone that dies almost at once, and G5 under it).
// Short enough that ten in a row never overlap.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave TimeCountdown() {
  static constexpr Partial kTimbre[] = {{1, 1, 0}, {2.76f, 0.35f, 0.006f}, {0.5f, 0.3f, 0.03f}};
  Wave wave(0.3, false);
  Tone t;
  t.frequency = 1567.98;  // G6
  t.attack = 0.001f;
  t.hold = 0.03f;
  t.release = 0.26f;
  t.decay = 0.1f;
  t.partials = kTimbre;
  AddTone(wave, t);
  return wave;
}

}  // namespace sounds
