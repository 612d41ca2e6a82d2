// Recipes: the game's sounds, each made by code in its own file with the
// engine's synthesiser, with no sample files. An effect's recipe returns its
// raw wave, which SoundSynth levels; a piece of music returns its score, at
// the level a test keeps at the music's loudness (GameSounds hands the
// recipes over by name). Every pitched sound is on a note of both pieces'
// keys (C and G major share all but F and F#).
#pragma once
#include "platform/audio/synth/Score.h"
#include "platform/audio/synth/Wave.h"

namespace sounds {

[[nodiscard]] engine::synth::Wave ButtonClick();    // a soft, short "tock"
[[nodiscard]] engine::synth::Wave ToolClick();      // a rounder upward "bloop" when something is picked up
[[nodiscard]] engine::synth::Wave TaskCompleted();  // a bright three-note chime
[[nodiscard]] engine::synth::Wave Error();          // a soft low double buzz
[[nodiscard]] engine::synth::Wave TimeCountdown();  // a woodblock tick
[[nodiscard]] engine::synth::Wave LevelCleared();   // a short rising fanfare
[[nodiscard]] engine::synth::Wave LevelFailed();    // a gentle descending phrase
[[nodiscard]] engine::synth::Wave Popup();          // a soft whoosh
[[nodiscard]] engine::synth::Wave LastSpot();       // a soft single ping: one of the last tasks is shown
[[nodiscard]] engine::synth::Score MenuMusic();      // calm, for the menus: 130 s before it repeats
[[nodiscard]] engine::synth::Score GameplayMusic();  // bouncier, for the rooms: 128 s before it repeats

}  // namespace sounds
