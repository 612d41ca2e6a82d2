// Recipes: the game's sounds, each made by code in its own file, with no
// sample files. A recipe returns its raw wave; SoundSynth levels it.
#pragma once
#include "platform/audio/synth/Wave.h"

namespace engine::synth {

[[nodiscard]] Wave ButtonClick();    // a soft, short "tock"
[[nodiscard]] Wave ToolClick();      // a rounder upward "bloop" when something is picked up
[[nodiscard]] Wave TaskCompleted();  // a bright three-note chime
[[nodiscard]] Wave Error();          // a soft low double buzz
[[nodiscard]] Wave TimeCountdown();  // a woodblock tick
[[nodiscard]] Wave LevelCleared();   // a short rising fanfare
[[nodiscard]] Wave LevelFailed();    // a gentle descending phrase
[[nodiscard]] Wave Popup();          // a soft whoosh
[[nodiscard]] Wave MenuMusic();      // a calm 40 s loop
[[nodiscard]] Wave GameplayMusic();  // a bouncier 32 s loop

}  // namespace engine::synth
