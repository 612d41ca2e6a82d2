// Error: a wrong move: two soft low pulses, the second lower ("uh-uh").
// Only odd overtones up to the seventh and a slightly detuned twin voice:
// a buzz you notice, warm rather than harsh.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave Error() {
  static constexpr Partial kBuzz[] = {{1, 1, 0}, {3, 0.22f, 0}, {5, 0.08f, 0}, {7, 0.03f, 0}, {1.006f, 0.6f, 0}};
  struct Pulse {
    double start;
    double frequency;
    float hold;
  };
  static constexpr Pulse kPulses[] = {{0.0, 196.0, 0.08f}, {0.17, 155.6, 0.11f}};
  Wave wave(0.42, false);
  for (const Pulse& p : kPulses) {
    Tone t;
    t.start = p.start;
    t.frequency = p.frequency;
    t.attack = 0.012f;
    t.hold = p.hold;
    t.release = 0.06f;
    t.decay = 0.12f;
    t.partials = kBuzz;
    AddTone(wave, t);
  }
  return wave;
}

}  // namespace sounds
