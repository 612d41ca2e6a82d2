// Error: a wrong move: two short pulses, G4 then E4 ("uh-uh"). Strong low
// overtones (most of the sound lies above 300 Hz, where small speakers
// play and under which the music's chords sit) and a slightly detuned twin
// voice: a nasal buzz you notice, warm rather than harsh.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave Error() {
  static constexpr Partial kBuzz[] = {{1, 1, 0}, {2, 0.7f, 0}, {3, 0.5f, 0}, {4, 0.25f, 0}, {5, 0.15f, 0}, {1.006f, 0.6f, 0}};
  struct Pulse {
    double start;
    double frequency;
    float hold;
  };
  static constexpr Pulse kPulses[] = {{0.0, 392.00, 0.08f}, {0.17, 329.63, 0.11f}};  // G4, E4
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
