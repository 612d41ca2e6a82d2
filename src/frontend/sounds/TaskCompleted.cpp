// TaskCompleted: a bright chime: a quick rising G-C-E arpeggio of struck
// bells (glockenspiel-like overtones at 2.76 and 5.4 times the note), each
// left to ring out.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave TaskCompleted() {
  static constexpr Partial kBell[] = {{1, 1, 0}, {2.76f, 0.3f, 0.12f}, {5.4f, 0.12f, 0.05f}, {2, 0.12f, 0.3f}};
  static constexpr double kNotes[] = {783.99, 1046.50, 1318.51};  // G5 C6 E6
  Wave wave(1.1, false);
  for (int i = 0; i < 3; ++i) {
    Tone t;
    t.start = 0.07 * i;
    t.frequency = kNotes[i];
    t.gain = i == 2 ? 1.0f : 0.8f;
    t.attack = 0.002f;
    t.hold = 0.1f;
    t.release = 0.85f - 0.07f * static_cast<float>(i);
    t.decay = 0.35f;
    t.partials = kBell;
    AddTone(wave, t);
  }
  return wave;
}

}  // namespace sounds
