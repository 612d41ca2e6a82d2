// Song: a looping piece described as data (tempo, one chord per bar, a
// melody, and one-bar rhythm patterns for the chord instrument, the bass and
// the drums) and rendered into a circular wave, so the loop is seamless: the
// notes ringing at the end carry on into the start.
#pragma once
#include <span>
#include <string_view>

#include "platform/audio/synth/Drums.h"
#include "platform/audio/synth/Tone.h"
#include "platform/audio/synth/Wave.h"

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

struct Song {
  double bpm;
  int beatsPerBar;
  std::span<const Bar> bars;
  std::string_view melody;     // see Notation.h
  std::span<const Step> comp;  // when the chord sounds in each bar
  std::span<const Step> bass;
  std::span<const DrumStep> drums;
  Instrument keys;
  Instrument bassVoice;
  Instrument lead;
};

[[nodiscard]] Wave RenderSong(const Song& song);

}  // namespace engine::synth
