// GameSounds: the game's eleven sounds, handed to the engine's SoundSynth by
// name so scenes can ask for them: nine effects (ButtonClick, ToolClick,
// TaskCompleted, Error, TimeCountdown, LevelCleared, LevelFailed, Popup,
// LastSpot) and
// two pieces of music (MenuMusic, GameplayMusic). Register is called at the
// game's start; calling it again changes nothing.
//
// The effects come in three families, each levelled to one loudness (its
// loudest 400 ms), so the sounds of a family stand level with each other
// and the families keep their order over the music bed (-23 LUFS): the end
// fanfares loudest, the sounds of play under them, the menus' clicks and
// whooshes quietest.
#pragma once
#include <span>
#include <string_view>

#include "platform/audio/SoundSynth.h"

class GameSounds {
 public:
  GameSounds() = delete;

  enum class Family { Ui, Play, End };
  struct Effect {
    std::string_view name;
    Family family;
    engine::SoundSynth::Recipe make;
  };
  struct Piece {
    std::string_view name;
    engine::SoundSynth::MusicRecipe make;
  };

  static constexpr double kMusicLoudness = -24.0;  // LUFS over a whole piece

  static void Register();
  [[nodiscard]] static std::span<const Effect> Effects();
  [[nodiscard]] static std::span<const Piece> Music();
  [[nodiscard]] static double LoudnessOf(Family family);  // LUFS, loudest 400 ms
};
