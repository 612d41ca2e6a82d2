// GameplayMusic: a bouncier loop to tidy up to: 120 BPM, G major, 16 bars
// (32 s): G D Em C twice, then Am D G Em, C D G D, whose D leads back into
// the first bar. Plucked keys on the off-beats, a walking octave bass, a
// mallet melody, a light kick, snap and eighth-note hats; soft enough to
// play under a five-minute level without wearing.
#include "frontend/sounds/Recipes.h"
#include "platform/audio/synth/Song.h"

namespace sounds {
using namespace engine::synth;
namespace {
constexpr Bar kBars[] = {
    {"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"}, {"E3", "G3 B3 E4"}, {"C3", "G3 C4 E4"},
    {"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"}, {"E3", "G3 B3 E4"}, {"C3", "G3 C4 E4"},
    {"A2", "A3 C4 E4"}, {"D3", "F#3 A3 D4"}, {"G2", "G3 B3 D4"}, {"E3", "G3 B3 E4"},
    {"C3", "G3 C4 E4"}, {"D3", "F#3 A3 D4"}, {"G2", "G3 B3 D4"}, {"D3", "F#3 A3 D4"},
};

constexpr std::string_view kMelody =
    "B4:.5 D5:.5 G5:1 F#5:.5 E5:.5 D5:1 | A4:.5 D5:.5 F#5:1 E5:.5 D5:.5 A4:1 | "
    "B4:.5 E5:.5 G5:1 F#5:.5 E5:.5 B4:1 | C5:.5 E5:.5 G5:.5 E5:.5 D5:2 | "
    "B4:.5 D5:.5 G5:1 A5:.5 G5:.5 D5:1 | F#5:.5 E5:.5 D5:1 A4:.5 D5:.5 F#5:1 | "
    "G5:1 E5:.5 G5:.5 B5:1 A5:.5 G5:.5 | E5:1.5 D5:.5 C5:1 -:1 | "
    "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 | D5:.5 F#5:.5 A5:1 F#5:.5 E5:.5 D5:1 | "
    "B4:.5 D5:.5 G5:.5 B5:.5 A5:1 G5:1 | E5:1.5 F#5:.5 G5:1 B4:1 | "
    "C5:1 E5:.5 G5:.5 E5:1 C5:1 | D5:1 F#5:.5 A5:.5 F#5:1 D5:1 | "
    "G5:1.5 F#5:.5 E5:.5 D5:.5 B4:1 | A4:2 F#4:.5 G4:.5 A4:1";

constexpr Step kComp[] = {{0, 0.75, 0.8f}, {1.5, 0.5, 0.6f}, {2.5, 0.5, 0.7f}, {3.5, 0.5, 0.55f}};
constexpr Step kBass[] = {{0, 0.75, 1.0f, 0}, {1.5, 0.5, 0.7f, 0}, {2, 0.75, 0.85f, 7}, {3, 0.5, 0.75f, 12}, {3.5, 0.5, 0.7f, 7}};
constexpr DrumStep kDrums[] = {
    {0, Drum::Kick, 0.36f},     {2, Drum::Kick, 0.32f},     {2.5, Drum::Kick, 0.15f},
    {1, Drum::Snap, 0.12f},     {3, Drum::Snap, 0.12f},
    {0, Drum::Hat, 0.02f},      {0.5, Drum::Hat, 0.045f},   {1, Drum::Hat, 0.02f},  {1.5, Drum::Hat, 0.045f},
    {2, Drum::Hat, 0.02f},      {2.5, Drum::Hat, 0.045f},   {3, Drum::Hat, 0.02f},  {3.5, Drum::Hat, 0.045f},
};

constexpr Partial kPluck[] = {{1, 1, 0}, {2, 0.4f, 0.15f}, {3, 0.15f, 0.1f}, {4, 0.06f, 0.06f}};
constexpr Partial kBassTone[] = {{1, 1, 0}, {2, 0.4f, 0.3f}, {3, 0.12f, 0.2f}};
// Mallet-like: the fourth harmonic rings briefly at the strike.
constexpr Partial kMallet[] = {{1, 1, 0}, {2, 0.2f, 0.2f}, {3, 0.12f, 0.12f}, {4, 0.15f, 0.03f}};
}  // namespace

Wave GameplayMusic() {
  Song song;
  song.bpm = 120;
  song.beatsPerBar = 4;
  song.bars = kBars;
  song.melody = kMelody;
  song.comp = kComp;
  song.bass = kBass;
  song.drums = kDrums;
  song.keys = {kPluck, 0.11f, 0.004f, 0.12f, 0.5f};
  song.bassVoice = {kBassTone, 0.4f, 0.008f, 0.08f, 0.6f};
  song.lead = {kMallet, 0.3f, 0.006f, 0.18f, 0.8f};
  return RenderSong(song);
}

}  // namespace sounds
