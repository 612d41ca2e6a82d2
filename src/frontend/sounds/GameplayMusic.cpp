// GameplayMusic: a bouncier piece to tidy up to: 120 BPM, G major, 64 bars
// (128 s before it repeats). A four-bar intro of keys and bass; the tune (A)
// over G D Em C twice, Am D G Em, C D G D; a second tune (B) over Em C G D,
// Em C Am D, C D Bm Em, C Am D D with the kick thinned; an eight-bar
// breakdown (C) of long chords, half-time bass and hats only; A again over pushed chords and
// sixteenth hats; and a four-bar turnaround whose D leads back into the
// intro. Plucked keys, a walking octave bass, a mallet melody, a light kick,
// snap and hats; soft enough to play under a five-minute level without wearing.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Song.h"

namespace sounds {
using namespace engine::synth;
namespace {
constexpr Bar kIntroBars[] = {{"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"}, {"E3", "G3 B3 E4"}, {"C3", "G3 C4 E4"}};

constexpr Bar kABars[] = {
    {"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"}, {"E3", "G3 B3 E4"}, {"C3", "G3 C4 E4"},
    {"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"}, {"E3", "G3 B3 E4"}, {"C3", "G3 C4 E4"},
    {"A2", "A3 C4 E4"}, {"D3", "F#3 A3 D4"}, {"G2", "G3 B3 D4"}, {"E3", "G3 B3 E4"},
    {"C3", "G3 C4 E4"}, {"D3", "F#3 A3 D4"}, {"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"},
};
constexpr std::string_view kAMelody =
    "B4:.5 D5:.5 G5:1 F#5:.5 E5:.5 D5:1 | A4:.5 D5:.5 F#5:1 E5:.5 D5:.5 A4:1 | "
    "B4:.5 E5:.5 G5:1 F#5:.5 E5:.5 B4:1 | C5:.5 E5:.5 G5:.5 E5:.5 D5:2 | "
    "B4:.5 D5:.5 G5:1 A5:.5 G5:.5 D5:1 | F#5:.5 E5:.5 D5:1 A4:.5 D5:.5 F#5:1 | "
    "G5:1 E5:.5 G5:.5 B5:1 A5:.5 G5:.5 | E5:1.5 D5:.5 C5:1 -:1 | "
    "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 | D5:.5 F#5:.5 A5:1 F#5:.5 E5:.5 D5:1 | "
    "B4:.5 D5:.5 G5:.5 B5:.5 A5:1 G5:1 | E5:1.5 F#5:.5 G5:1 B4:1 | "
    "C5:1 E5:.5 G5:.5 E5:1 C5:1 | D5:1 F#5:.5 A5:.5 F#5:1 D5:1 | "
    "G5:1.5 F#5:.5 E5:.5 D5:.5 B4:1 | A4:2 F#4:.5 G4:.5 A4:1";

constexpr Bar kBBars[] = {
    {"E3", "G3 B3 E4"}, {"C3", "G3 C4 E4"}, {"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"},
    {"E3", "G3 B3 E4"}, {"C3", "G3 C4 E4"}, {"A2", "A3 C4 E4"}, {"D3", "F#3 A3 D4"},
    {"C3", "G3 C4 E4"}, {"D3", "F#3 A3 D4"}, {"B2", "F#3 B3 D4"}, {"E3", "G3 B3 E4"},
    {"C3", "G3 C4 E4"}, {"A2", "A3 C4 E4"}, {"D3", "F#3 A3 D4"}, {"D3", "F#3 C4 D4"},
};
constexpr std::string_view kBMelody =
    "G5:1 F#5:.5 E5:.5 B4:1 E5:1 | E5:1.5 D5:.5 C5:1 G4:1 | B4:.5 C5:.5 D5:1 G5:1 D5:1 | F#5:2 E5:1 D5:1 | "
    "G5:.5 A5:.5 B5:1 G5:1 E5:1 | E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1 | A5:1 E5:.5 C5:.5 E5:1 A4:1 | D5:2 -:1 A4:1 | "
    "G4:.5 C5:.5 E5:1 G5:1.5 E5:.5 | F#5:1 A5:1 F#5:.5 E5:.5 D5:1 | D5:1 F#5:.5 B5:.5 A5:1 F#5:1 | G5:1.5 F#5:.5 E5:2 | "
    "C5:.5 E5:.5 G5:1 E5:.5 G5:.5 C6:1 | B5:1 A5:.5 G5:.5 E5:1 C5:1 | D5:.5 E5:.5 F#5:1 A5:1 F#5:1 | "
    "A5:2 G5:.5 F#5:.5 E5:.5 D5:.5";

constexpr Bar kBreakBars[] = {
    {"E3", "G3 B3 E4"}, {"C3", "G3 C4 E4"}, {"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"},
    {"E3", "G3 B3 E4"}, {"C3", "G3 C4 E4"}, {"A2", "A3 C4 E4"}, {"D3", "F#3 A3 D4"},
};
constexpr std::string_view kBreakMelody =
    "E5:3 G5:1 | E5:2 D5:1 C5:1 | D5:3 B4:1 | A4:4 | B4:1 E5:2 G5:1 | G5:2 E5:1 C5:1 | A4:1 C5:1 E5:2 | F#5:2 A4:2";

constexpr Bar kTurnBars[] = {{"A2", "A3 C4 E4"}, {"D3", "F#3 A3 D4"}, {"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"}};
constexpr std::string_view kTurnMelody = "A4:1 C5:1 E5:1 A5:1 | F#5:2 D5:2 | G5:1 D5:1 B4:1 G4:1 | A4:2 -:2";

constexpr Step kComp[] = {{0, 0.75, 0.8f}, {1.5, 0.5, 0.6f}, {2.5, 0.5, 0.7f}, {3.5, 0.5, 0.55f}};
constexpr Step kPushedComp[] = {{0, 0.5, 0.8f}, {0.75, 0.5, 0.5f}, {1.5, 0.5, 0.65f}, {2.5, 0.75, 0.7f}, {3.5, 0.5, 0.6f}};
constexpr Step kHeldComp[] = {{0, 2, 0.75f}, {2.5, 1, 0.5f}};
constexpr Step kBass[] = {{0, 0.75, 1.0f, 0}, {1.5, 0.5, 0.7f, 0}, {2, 0.75, 0.85f, 7}, {3, 0.5, 0.75f, 12}, {3.5, 0.5, 0.7f, 7}};
constexpr Step kHalfBass[] = {{0, 1.5, 0.9f, 0}, {2, 1.5, 0.8f, 7}};
constexpr DrumStep kDrums[] = {
    {0, Drum::Kick, 0.36f},     {2, Drum::Kick, 0.32f},     {2.5, Drum::Kick, 0.15f},
    {1, Drum::Snap, 0.12f},     {3, Drum::Snap, 0.12f},
    {0, Drum::Hat, 0.02f},      {0.5, Drum::Hat, 0.045f},   {1, Drum::Hat, 0.02f},  {1.5, Drum::Hat, 0.045f},
    {2, Drum::Hat, 0.02f},      {2.5, Drum::Hat, 0.045f},   {3, Drum::Hat, 0.02f},  {3.5, Drum::Hat, 0.045f},
};
constexpr DrumStep kLightDrums[] = {
    {0, Drum::Kick, 0.32f},  {2, Drum::Kick, 0.26f},  {3, Drum::Snap, 0.1f},
    {0.5, Drum::Hat, 0.04f}, {1.5, Drum::Hat, 0.04f}, {2.5, Drum::Hat, 0.04f}, {3.5, Drum::Hat, 0.04f},
};
constexpr DrumStep kBusyDrums[] = {
    {0, Drum::Kick, 0.36f},    {1.75, Drum::Kick, 0.14f},  {2, Drum::Kick, 0.32f},    {2.5, Drum::Kick, 0.15f},
    {1, Drum::Snap, 0.12f},    {3, Drum::Snap, 0.12f},
    {0, Drum::Hat, 0.02f},     {0.25, Drum::Hat, 0.015f},  {0.5, Drum::Hat, 0.04f},   {0.75, Drum::Hat, 0.015f},
    {1, Drum::Hat, 0.02f},     {1.25, Drum::Hat, 0.015f},  {1.5, Drum::Hat, 0.04f},   {1.75, Drum::Hat, 0.015f},
    {2, Drum::Hat, 0.02f},     {2.25, Drum::Hat, 0.015f},  {2.5, Drum::Hat, 0.04f},   {2.75, Drum::Hat, 0.015f},
    {3, Drum::Hat, 0.02f},     {3.25, Drum::Hat, 0.015f},  {3.5, Drum::Hat, 0.04f},   {3.75, Drum::Hat, 0.015f},
};
constexpr DrumStep kHatsOnly[] = {{0.5, Drum::Hat, 0.03f}, {1.5, Drum::Hat, 0.03f}, {2.5, Drum::Hat, 0.03f}, {3.5, Drum::Hat, 0.03f}};

constexpr Section kSections[] = {
    {kIntroBars, "", kComp, kBass, kHatsOnly},
    {kABars, kAMelody, kComp, kBass, kDrums},
    {kBBars, kBMelody, kComp, kBass, kLightDrums},
    {kBreakBars, kBreakMelody, kHeldComp, kHalfBass, kHatsOnly},
    {kABars, kAMelody, kPushedComp, kBass, kBusyDrums},
    {kTurnBars, kTurnMelody, kComp, kBass, kDrums},
};

constexpr Partial kPluck[] = {{1, 1, 0}, {2, 0.4f, 0.15f}, {3, 0.15f, 0.1f}, {4, 0.06f, 0.06f}};
constexpr Partial kBassTone[] = {{1, 1, 0}, {2, 0.4f, 0.3f}, {3, 0.12f, 0.2f}};
// Mallet-like: the fourth harmonic rings briefly at the strike.
constexpr Partial kMallet[] = {{1, 1, 0}, {2, 0.2f, 0.2f}, {3, 0.12f, 0.12f}, {4, 0.15f, 0.03f}};
}  // namespace

Score GameplayMusic() {
  Song song;
  song.bpm = 120;
  song.beatsPerBar = 4;
  song.sections = kSections;
  song.keys = {kPluck, 0.11f, 0.004f, 0.12f, 0.5f};
  song.bassVoice = {kBassTone, 0.4f, 0.008f, 0.08f, 0.6f};
  song.lead = {kMallet, 0.3f, 0.006f, 0.18f, 0.8f};
  song.gain = 0.1972f;  // -14.1 dB: the piece at the music loudness (a test keeps it there)
  return ScoreSong(song);
}

}  // namespace sounds
