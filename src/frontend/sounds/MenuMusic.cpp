// MenuMusic: a calm, warm piece for the menus: 96 BPM, C major, 52 bars
// (130 s before it repeats). A four-bar intro of chords and bass; the tune
// (A) over C Am F G twice, F G Em Am, Dm G C G7; a second tune (B) over
// Am F C G, Am F G G, F G Em Am, Dm Em F G with the drums left out for its
// first half; and A again over longer chords, whose dominant leads back into
// the intro. Soft electric-piano chords, a round bass, a gentle bell-flute
// melody, a quiet kick, snap and shaker.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Song.h"

namespace sounds {
using namespace engine::synth;
namespace {
constexpr Bar kIntroBars[] = {{"C3", "C4 E4 G4"}, {"A2", "C4 E4 A4"}, {"F2", "C4 F4 A4"}, {"G2", "B3 D4 G4"}};

constexpr Bar kABars[] = {
    {"C3", "C4 E4 G4"}, {"A2", "C4 E4 A4"}, {"F2", "C4 F4 A4"}, {"G2", "B3 D4 G4"},
    {"C3", "C4 E4 G4"}, {"A2", "C4 E4 A4"}, {"F2", "C4 F4 A4"}, {"G2", "B3 D4 G4"},
    {"F2", "A3 C4 F4"}, {"G2", "B3 D4 G4"}, {"E2", "B3 E4 G4"}, {"A2", "C4 E4 A4"},
    {"D3", "A3 D4 F4"}, {"G2", "B3 D4 G4"}, {"C3", "C4 E4 G4"}, {"G2", "B3 D4 F4"},
};
constexpr std::string_view kAMelody =
    "E5:1 G5:.5 E5:.5 D5:1 C5:1 | C5:1.5 A4:.5 C5:1 E5:1 | F5:1 E5:.5 D5:.5 C5:1 A4:1 | B4:1.5 C5:.5 D5:2 | "
    "E5:1 G5:.5 E5:.5 D5:1 C5:1 | C5:1.5 A4:.5 C5:1 E5:.5 G5:.5 | A5:1 G5:.5 F5:.5 E5:1 D5:1 | D5:2 -:1 G4:1 | "
    "A4:.5 C5:.5 F5:1.5 E5:.5 D5:1 | D5:.5 B4:.5 G4:1 B4:.5 D5:.5 G5:1 | G5:1.5 E5:.5 B4:1 E5:1 | C5:2 -:1 E5:1 | "
    "F5:1 E5:.5 D5:.5 A4:1 D5:1 | B4:1 D5:.5 G5:.5 F5:1 D5:1 | E5:1.5 D5:.5 C5:1 G4:1 | B4:1 D5:1 G4:2";

constexpr Bar kBBars[] = {
    {"A2", "C4 E4 A4"}, {"F2", "C4 F4 A4"}, {"C3", "C4 E4 G4"}, {"G2", "B3 D4 G4"},
    {"A2", "C4 E4 A4"}, {"F2", "C4 F4 A4"}, {"G2", "B3 D4 G4"}, {"G2", "B3 D4 G4"},
    {"F2", "A3 C4 F4"}, {"G2", "B3 D4 G4"}, {"E2", "B3 E4 G4"}, {"A2", "C4 E4 A4"},
    {"D3", "A3 D4 F4"}, {"E2", "B3 E4 G4"}, {"F2", "A3 C4 F4"}, {"G2", "B3 D4 F4"},
};
// B in two halves, so only the second carries the drums.
constexpr std::span<const Bar> kBFirst(kBBars, 8);
constexpr std::span<const Bar> kBSecond(kBBars + 8, 8);
constexpr std::string_view kBFirstMelody =
    "C5:1 E5:1 A5:1.5 G5:.5 | F5:1 E5:.5 D5:.5 C5:2 | E5:1 G5:1 C6:1 G5:1 | D5:3 -:1 | "
    "A4:.5 C5:.5 E5:1 A5:1 E5:1 | F5:1.5 A5:.5 G5:1 F5:1 | D5:1 G5:1 B4:1 D5:1 | G5:2 -:2";
constexpr std::string_view kBSecondMelody =
    "A5:1 G5:.5 F5:.5 C5:1 F5:1 | G5:1 F5:.5 E5:.5 D5:1 B4:1 | E5:1.5 G5:.5 B5:1 G5:1 | A5:2 E5:1 C5:1 | "
    "D5:1 F5:1 A5:1 F5:1 | E5:1 G5:1 B5:1 G5:1 | A5:1.5 G5:.5 F5:1 C5:1 | B4:1 D5:1 G5:1 F5:1";

constexpr Step kComp[] = {{0, 1.5, 0.9f}, {1.5, 1.0, 0.55f}, {2.5, 1.5, 0.7f}};
constexpr Step kLongComp[] = {{0, 2.5, 0.85f}, {2.5, 1.5, 0.6f}};
constexpr Step kBass[] = {{0, 1.5, 1.0f, 0}, {1.5, 0.5, 0.6f, 0}, {2, 1.0, 0.8f, 7}, {3, 1.0, 0.7f, 12}};
constexpr DrumStep kDrums[] = {
    {0, Drum::Kick, 0.3f}, {2, Drum::Kick, 0.24f}, {1, Drum::Snap, 0.09f}, {3, Drum::Snap, 0.09f},
    {0.5, Drum::Hat, 0.035f}, {1.5, Drum::Hat, 0.035f}, {2.5, Drum::Hat, 0.035f}, {3.5, Drum::Hat, 0.035f},
};
constexpr DrumStep kShakerOnly[] = {{0.5, Drum::Hat, 0.03f}, {1.5, Drum::Hat, 0.03f}, {2.5, Drum::Hat, 0.03f}, {3.5, Drum::Hat, 0.03f}};

constexpr Section kSections[] = {
    {kIntroBars, "", kComp, kBass, kShakerOnly},
    {kABars, kAMelody, kComp, kBass, kDrums},
    {kBFirst, kBFirstMelody, kComp, kBass, kShakerOnly},
    {kBSecond, kBSecondMelody, kComp, kBass, kDrums},
    {kABars, kAMelody, kLongComp, kBass, kDrums},
};

// Electric-piano-like: a bright octave that mellows quickly over a sine.
constexpr Partial kKeys[] = {{1, 1, 0}, {2, 0.35f, 0.4f}, {3, 0.1f, 0.25f}, {4, 0.05f, 0.15f}};
constexpr Partial kBassTone[] = {{1, 1, 0}, {2, 0.35f, 0.5f}, {3, 0.1f, 0.3f}};
constexpr Partial kFlute[] = {{1, 1, 0}, {2, 0.15f, 0}, {3, 0.1f, 0}, {4, 0.03f, 0}};
}  // namespace

Score MenuMusic() {
  Song song;
  song.bpm = 96;
  song.beatsPerBar = 4;
  song.sections = kSections;
  song.keys = {kKeys, 0.13f, 0.006f, 0.2f, 1.4f};
  song.bassVoice = {kBassTone, 0.4f, 0.01f, 0.1f, 0.9f};
  song.lead = {kFlute, 0.3f, 0.03f, 0.15f, 2.5f};
  song.gain = 0.1820f;  // -14.8 dB: the piece at the music loudness (a test keeps it there)
  return ScoreSong(song);
}

}  // namespace sounds
