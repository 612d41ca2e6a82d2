// Recipes: the game's sounds, each made by code in its own file with the
// engine's synthesiser, with no sample files. A recipe returns its raw wave;
// SoundSynth levels it (GameSounds hands the recipes over by name).
#pragma once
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
[[nodiscard]] engine::synth::Wave MenuMusic();      // a calm 40 s loop
[[nodiscard]] engine::synth::Wave GameplayMusic();  // a bouncier 32 s loop

}  // namespace sounds
