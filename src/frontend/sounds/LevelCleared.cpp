// LevelCleared: a short happy fanfare: C-E-G climbing to a held C major
// chord in a soft brass-like voice (harmonics falling off as 1/n, a slow
// swell), with a bell on top of the last chord for sparkle.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Tone.h"

namespace sounds {
using namespace engine::synth;

Wave LevelCleared() {
  static constexpr Partial kBrass[] = {{1, 1, 0}, {2, 0.5f, 0.8f}, {3, 0.33f, 0.5f}, {4, 0.2f, 0.4f}, {5, 0.12f, 0.3f}, {6, 0.06f, 0.2f}};
  static constexpr Partial kBell[] = {{1, 1, 0}, {2.76f, 0.25f, 0.1f}};
  const Instrument brass{kBrass, 1.0f, 0.02f, 0.4f, 1.6f};
  Wave wave(2.0, false);
  constexpr double kStep = 0.12;
  static constexpr double kRun[] = {523.25, 659.25, 783.99};  // C5 E5 G5
  for (int i = 0; i < 3; ++i) AddTone(wave, brass.Note(kStep * i, kRun[i], 0.1, 0.8f));
  static constexpr double kChord[] = {523.25, 659.25, 783.99, 1046.50};  // C5 E5 G5 C6
  for (double f : kChord) AddTone(wave, brass.Note(kStep * 3, f, 1.0, 0.55f));
  Tone bell;
  bell.start = kStep * 3;
  bell.frequency = 2093.0;  // C7
  bell.gain = 0.25f;
  bell.attack = 0.002f;
  bell.hold = 0.05f;
  bell.release = 1.0f;
  bell.decay = 0.4f;
  bell.partials = kBell;
  AddTone(wave, bell);
  return wave;
}

}  // namespace sounds
