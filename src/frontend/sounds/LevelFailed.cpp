// LevelFailed: a gentle descending phrase, A-G-E settling on a long D, in a
// soft flute-like voice over a quiet fifth below: "never mind", not a jeer.
// High enough to carry on a phone's speaker.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave LevelFailed() {
  static constexpr Partial kFlute[] = {{1, 1, 0}, {2, 0.18f, 0}, {3, 0.08f, 0}};
  // Short releases keep neighbouring steps of the phrase from smearing into
  // a whole-tone rub; the last note rings out slowly.
  const Instrument flute{kFlute, 1.0f, 0.03f, 0.08f, 2.5f};
  const Instrument ending{kFlute, 1.0f, 0.03f, 0.6f, 1.2f};
  const Instrument pad{kFlute, 0.3f, 0.25f, 0.6f, 0};
  Wave wave(2.4, false);
  constexpr double kStep = 0.32;
  static constexpr double kPhrase[] = {880.00, 783.99, 659.25};  // A5 G5 E5
  for (int i = 0; i < 3; ++i) AddTone(wave, flute.Note(kStep * i, kPhrase[i], 0.26));
  AddTone(wave, ending.Note(kStep * 3, 587.33, 0.8));  // D5
  AddTone(wave, pad.Note(kStep * 3, 293.66, 0.7));    // D4
  AddTone(wave, pad.Note(kStep * 3, 440.00, 0.7));    // A4
  return wave;
}

}  // namespace sounds
