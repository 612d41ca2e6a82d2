// Notation: the compact text the songs are written in.
//   pitch   letter, optional # or b, octave: "C4" (middle C), "F#3", "Bb4"
//   chord   pitches separated by spaces: "G3 B3 D4"
//   melody  pitch:beats or -:beats for a rest, with "|" at each bar line:
//           "E5:1 G5:.5 E5:.5 D5:1 C5:1 | C5:2 -:2"
// The parser checks that every bar is exactly one bar long; a bad token or
// a bar of the wrong length is logged as an error and skipped, so a typo in
// a song is heard as a gap and seen in the log, never a crash.
#pragma once
#include <string_view>
#include <vector>

namespace engine::synth {

struct Note {
  double beat;   // from the start of the melody
  double beats;  // length
  int midi;
};

[[nodiscard]] int ParsePitch(std::string_view text);             // MIDI number, -1 if not a pitch
[[nodiscard]] std::vector<int> ParseChord(std::string_view text);
[[nodiscard]] std::vector<Note> ParseMelody(std::string_view text, double beatsPerBar);

}  // namespace engine::synth
