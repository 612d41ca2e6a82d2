// GameSounds: the game's ten sounds (ButtonClick, ToolClick, TaskCompleted,
// Error, TimeCountdown, LevelCleared, LevelFailed, Popup, MenuMusic,
// GameplayMusic), handed to the engine's SoundSynth by name so scenes can
// ask for them. Register is called at the game's start; calling it again
// changes nothing.
#pragma once

class GameSounds {
 public:
  GameSounds() = delete;

  static void Register();
};
