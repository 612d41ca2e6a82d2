// SoundManager: the game's music and sound effects and the player's sound
// switch ("SoundOn" in the settings). One manager lives on an object that
// survives scene loads, with one AudioSourceComponent per sound on its own
// child object, so sounds of different kinds overlap. Everyone reaches it
// through SoundManager::Instance() and asks for a sound by its operation.
//
// Sound off mutes every source (they keep playing silently, so the music
// carries on where it is) and starts no effect. The music switch (musicOn,
// stored as "MusicOn") is read when the manager starts; SetMusic stops or
// starts the music at once.
//
// Two pieces take turns so neither wears out: the menu music on the front
// end (intro, splash, home, map), the gameplay music in the rooms. Entering
// or leaving a room crossfades from one to the other over a second (equal
// power, so the level holds through the change); going from room to room
// the gameplay music plays on. The end fanfares play when the level-completed
// (or win) and level-failed pop-ups open, under the same rules as every
// effect. Depends on engine audio, SceneManager, Settings and Screen. Main
// thread only.
#pragma once
#include <string>

#include "platform/audio/AudioSourceComponent.h"
#include "platform/core/Behaviour.h"

class SoundManager : public engine::Behaviour {
 public:
  static inline int soundOn = 1;  // 1: effects may play; mirrors "SoundOn" after SetSound
  static inline int musicOn = 1;  // 1: music may start

  // The cached manager while its object lives, else the first one among the
  // active objects of the loaded scenes (then cached); nullptr when none.
  // Never makes one.
  [[nodiscard]] static SoundManager* Instance();

  // Wired by the scene, each on its own child object of the manager.
  engine::AudioSourceComponent* buttonClick = nullptr;
  engine::AudioSourceComponent* menuMusic = nullptr;
  engine::AudioSourceComponent* gameplayMusic = nullptr;
  engine::AudioSourceComponent* toolClick = nullptr;
  engine::AudioSourceComponent* taskCompleted = nullptr;
  engine::AudioSourceComponent* lastSpot = nullptr;
  engine::AudioSourceComponent* error = nullptr;
  engine::AudioSourceComponent* timeCountdown = nullptr;
  engine::AudioSourceComponent* levelCleared = nullptr;
  engine::AudioSourceComponent* levelFailed = nullptr;
  engine::AudioSourceComponent* popup = nullptr;

  static constexpr float kCrossfadeSeconds = 1.0f;

  ~SoundManager() override;
  void Start() override;
  void OnDestroy() override;

  void SetSound(bool enabled);  // stores "SoundOn", mutes or unmutes every source
  void SetMusic(bool enabled);  // musicOn; the music stops or starts now (storing is the caller's)
  void MuteAllSounds();
  void UnmuteAllSounds();

  void Play_ButtonClick();
  void Play_TaskCompleted();
  void Play_LastSpot();
  void Play_Error();
  void Play_TimeCountdown();
  void Stop_TimeCountdown();     // also when sound is off
  void Play_ToolClick();         // not while the last click still sounds
  void Play_GameplayMusic();     // not while it plays already
  void Play_MenuMusic();
  void Stop_MenuMusic();
  void Stop_GameplayMusic();     // fades out over 200 frames
  void Play_PopUp(float time);   // the pop-up sound, time seconds from now
  void Play_LevelCleared();
  void Play_LevelFailed();
  // The piece for this scene ("Room": the gameplay music, else the menu
  // music), crossfaded from the other; nothing while music is off or it plays already.
  void PlayMusicFor(const std::string& scene);

 private:
  // The sources are children of the manager and die only with it, which
  // ends these routines too: the pointers they hold stay good.
  engine::Routine PlayClip(engine::AudioSourceComponent* source, float time);
  engine::Routine FadeOut(engine::AudioSourceComponent* source, float step);
  engine::Routine Crossfade(engine::AudioSourceComponent* in, engine::AudioSourceComponent* out);
  void SetAllMuted(bool mute);
  void ApplySound(bool enabled);  // SetSound without writing the store to disk
  [[nodiscard]] float FullVolume(const engine::AudioSourceComponent* music) const;

  int sceneLoaded_ = -1;       // the scene-loaded callback's id
  float menuVolume_ = 1;       // each piece's volume as wired, which fades return to
  float gameplayVolume_ = 1;

  static inline SoundManager* instance = nullptr;
};
