// The text the songs are written in: pitches, chords, melodies and the
// bar-length check that catches a typo in a song.
#include <gtest/gtest.h>

#include "platform/audio/synth/Notation.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

namespace engine::synth {
namespace {

TEST(Notation, Pitches) {
  struct Case {
    const char* text;
    int midi;
  };
  // A pitch is 12 * (octave + 1) plus its semitones above C: F#3 is 12 * 4 + 6 = 54. The octave
  // belongs to the letter, so Cb4 is 60 - 1 = 59. The second row gives -1: a lowercase letter, a
  // missing octave or trailing text is refused, not guessed at.
  const Case cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb4", 70}, {"Cb4", 59}, {"G2", 43}, {"C8", 108},
                        {"", -1},   {"H4", -1}, {"C", -1},   {"C#", -1},  {"C44", -1}, {"c4", -1}, {"E#x", -1}};
  for (const Case& c : cases) EXPECT_EQ(ParsePitch(c.text), c.midi) << c.text;
}

TEST(Notation, ChordSkipsBadPitchWithError) {
  const sr_test::LogCapture logCapture;
  EXPECT_EQ(ParseChord("  G3 B3  D4 "), (std::vector<int>{55, 59, 62}));
  // The bad pitch is dropped rather than kept as -1, so the chord shrinks to two notes.
  EXPECT_EQ(ParseChord("G3 X9 D4"), (std::vector<int>{55, 62}));
  EXPECT_TRUE(Debug::Contains("X9", LogLevel::Error));
}

TEST(Notation, MelodyPlacesNotesAndRests) {
  // A rest moves time on but yields no Note, so five entries give four.
  const std::vector<Note> notes = ParseMelody("E5:1 -:.5 G5:.5 C5:2 | D5:4", 4);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_DOUBLE_EQ(notes[0].beat, 0);
  EXPECT_EQ(notes[0].midi, 76);
  EXPECT_DOUBLE_EQ(notes[1].beat, 1.5);  // after the rest
  EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
  EXPECT_DOUBLE_EQ(notes[2].beat, 2);
  EXPECT_DOUBLE_EQ(notes[3].beat, 4);
  EXPECT_DOUBLE_EQ(notes[3].beats, 4);
}

TEST(Notation, WrongBarLengthIsLoggedAndTheNextBarStaysOnTime) {
  const sr_test::LogCapture logCapture;
  const std::vector<Note> notes = ParseMelody("E5:1 D5:1 | C5:4 | G4:3", 4);
  EXPECT_TRUE(Debug::Contains("bar 1 lasts 2 beats", LogLevel::Error));
  EXPECT_TRUE(Debug::Contains("bar 3 lasts 3 beats", LogLevel::Error));
  ASSERT_EQ(notes.size(), 4u);
  // C5 starts at beat 4, where bar 2 begins, though bar 1 holds only 2 beats; a running sum would
  // put it at 2.
  EXPECT_DOUBLE_EQ(notes[2].beat, 4);
}

TEST(Notation, BadNoteIsLoggedAndSkipped) {
  const sr_test::LogCapture logCapture;
  const std::vector<Note> notes = ParseMelody("E5:1 Q5:1 D5 C5:0 C5:. C5:1.2.3 C5:-1 C5:1e1 C5:.25 G4:.75", 4);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_DOUBLE_EQ(notes[1].beats, 0.25);
  EXPECT_EQ(notes[2].midi, 67);
  EXPECT_DOUBLE_EQ(notes[2].beats, 0.75);
  // The quotes pin a whole entry: a bare C5:. is also the start of the valid C5:.25.
  for (const char* bad : {"Q5:1", "'D5'", "C5:0", "'C5:.'", "C5:1.2.3", "C5:-1", "C5:1e1"})
    EXPECT_TRUE(Debug::Contains(bad, LogLevel::Error)) << bad;
}

}  // namespace
}  // namespace engine::synth
