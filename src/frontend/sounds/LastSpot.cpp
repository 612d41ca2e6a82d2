// LastSpot: a soft, single ping when the room points out one of its last
// tasks: a high E (E6) with a faint bell overtone, struck gently and left
// to fade; quieter and plainer than the task chime, so it never reads as
// a task done.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave LastSpot() {
  static constexpr Partial kSoftBell[] = {{1, 1, 0}, {2.76f, 0.12f, 0.08f}};
  Wave wave(0.7, false);
  Tone t;
  t.frequency = 1318.51;  // E6
  t.gain = 0.6f;
  t.attack = 0.01f;
  t.release = 0.6f;
  t.decay = 0.25f;
  t.partials = kSoftBell;
  AddTone(wave, t);
  return wave;
}

}  // namespace sounds
