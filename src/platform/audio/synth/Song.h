// Song: a piece described as data and turned into a Score: a tempo, three
// instruments, and sections played one after another. Each section has one
// chord per bar, a melody, and one-bar rhythm patterns for the chord
// instrument, the bass and the drums, so a section can come back varied (the
// same tune over new patterns) without being written out twice. The last
// bar leads back into the first: the piece repeats seamlessly, the notes
// ringing at its end carrying on into its start.
#pragma once
#include <span>
#include <string_view>

#include "platform/audio/synth/Drums.h"
#include "platform/audio/synth/Score.h"
#include "platform/audio/synth/Tone.h"

namespace engine::synth {

struct Bar {
  std::string_view root;   // bass pitch, "C3"
  std::string_view chord;  // "C4 E4 G4"
};

struct Step {              // one hit of a one-bar pattern
  double beat;
  double beats;            // how long it is held
  float velocity;
  int interval = 0;        // semitones above the bar's root (bass only)
};

struct DrumStep {
  double beat;
  Drum drum;
  float gain;
};

struct Section {
  std::span<const Bar> bars;
  std::string_view melody;        // see Notation.h; empty: none
  std::span<const Step> comp;     // when the chord sounds in each bar
  std::span<const Step> bass;
  std::span<const DrumStep> drums;
};

struct Song {
  double bpm;
  int beatsPerBar;
  std::span<const Section> sections;
  Instrument keys;
  Instrument bassVoice;
  Instrument lead;
  float gain = 1;  // the level of the whole, set so the piece meets its loudness
};

[[nodiscard]] Score ScoreSong(const Song& song);
[[nodiscard]] double SongSeconds(const Song& song);  // one time through

}  // namespace engine::synth
