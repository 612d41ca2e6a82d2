#include "frontend/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/storage/Settings.h"
#include "state/SingletonLookup.h"

namespace {

constexpr const char* kSoundOnKey = "SoundOn";
constexpr const char* kMusicOnKey = "MusicOn";
constexpr float kMusicFadeStep = 0.005f;
constexpr const char* kRoomScene = "Room";

// Set counts, made or not: a sound still being made plays once it is (see AudioSource).
[[nodiscard]] bool HasClip(const engine::AudioSourceComponent* source) { return source && source->hasClip(); }

// Plays an effect when its clip is set and sound is on.
void PlayEffect(engine::AudioSourceComponent* source) {
  if (HasClip(source) && SoundManager::soundOn == 1) source->Play();
}

}  // namespace

SoundManager* SoundManager::Instance() { return FindSingleton(instance); }

SoundManager::~SoundManager() {
  if (instance == this) instance = nullptr;
}

void SoundManager::OnDestroy() {
  if (sceneLoaded_ >= 0) engine::SceneManager::RemoveSceneLoadedCallback(sceneLoaded_);
  sceneLoaded_ = -1;
}

void SoundManager::Start() {
  if (RemovedAsDuplicate(this, "SoundManager")) return;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  if (!engine::Settings::HasKey(kSoundOnKey)) {
    // The default, not a choice of the player's: stored, but not written
    // at once (a first start would otherwise make the store on disk before
    // its first frame); lost with a killed run, it is simply the default again.
    ApplySound(true);
  } else {
    const int stored = engine::Settings::GetInt(kSoundOnKey, 1);
    if (stored != 0 && stored != 1) {
      engine::Debug::LogWarning("SoundManager: stored SoundOn is " + std::to_string(stored) +
                                ", not 0 or 1; sound is switched on");
      SetSound(true);
    } else {
      soundOn = stored;
      SetAllMuted(soundOn == 0);
    }
  }
  // The music switch is the player's too: honoured from the first note, not
  // only once a settings screen has read it.
  if (engine::Settings::HasKey(kMusicOnKey)) musicOn = engine::Settings::GetInt(kMusicOnKey, 1) == 0 ? 0 : 1;
  if (menuMusic) menuVolume_ = menuMusic->volume();
  if (gameplayMusic) gameplayVolume_ = gameplayMusic->volume();
  PlayMusicFor(engine::SceneManager::ActiveSceneName());
  sceneLoaded_ = engine::SceneManager::AddSceneLoadedCallback([this](const std::string& scene) { PlayMusicFor(scene); });
  engine::Screen::SetSleepTimeout(-1);  // the display stays on while the game runs
}

float SoundManager::FullVolume(const engine::AudioSourceComponent* music) const {
  return music == menuMusic ? menuVolume_ : gameplayVolume_;
}

void SoundManager::PlayMusicFor(const std::string& scene) {
  engine::AudioSourceComponent* in = scene == kRoomScene ? gameplayMusic : menuMusic;
  engine::AudioSourceComponent* out = in == gameplayMusic ? menuMusic : gameplayMusic;
  if (!HasClip(in) || musicOn != 1) return;
  const bool outSounds = out && out->isPlaying();
  if (in->isPlaying() && !outSounds) return;  // this piece plays on
  StopCoroutine("Crossfade");
  if (!outSounds) {
    // Nothing to fade from: the piece starts at once, as the game's first sound.
    in->SetVolume(FullVolume(in));
    in->Play();
    engine::Debug::Log(std::string("SoundManager: the ") + (in == gameplayMusic ? "gameplay" : "menu") +
                       (in->clip() || in->stream() ? " music starts" : " music starts once it is made"));
    return;
  }
  if (!in->isPlaying()) {
    in->SetVolume(0);
    in->Play();
  }
  StartCoroutine("Crossfade", Crossfade(in, out));
}

engine::Routine SoundManager::Crossfade(engine::AudioSourceComponent* in, engine::AudioSourceComponent* out) {
  // Each side is taken from where it stands, so a fade turned back half-way
  // (a room left at once) carries on from there without a jump.
  const float inFrom = std::asin(std::clamp(in->volume() / FullVolume(in), 0.0f, 1.0f));
  const float outFrom = std::acos(std::clamp(out->volume() / FullVolume(out), 0.0f, 1.0f));
  constexpr float kQuarter = 1.5707964f;  // pi / 2
  float t = 0;
  while (t < 1.0f) {
    t = std::min(1.0f, t + engine::Time::unscaledDeltaTime() / kCrossfadeSeconds);
    in->SetVolume(FullVolume(in) * std::sin(inFrom + (kQuarter - inFrom) * t));
    out->SetVolume(FullVolume(out) * std::cos(outFrom + (kQuarter - outFrom) * t));
    if (t < 1.0f) co_await engine::NextFrame{};
  }
  out->Stop();
  out->SetVolume(FullVolume(out));
}

void SoundManager::SetSound(bool enabled) {
  ApplySound(enabled);
  // A choice the player made must survive the game being killed a moment later.
  engine::Settings::Save();
}

void SoundManager::ApplySound(bool enabled) {
  engine::Settings::SetInt(kSoundOnKey, enabled ? 1 : 0);
  SetAllMuted(!enabled);
  soundOn = engine::Settings::GetInt(kSoundOnKey, enabled ? 1 : 0);
}

void SoundManager::SetMusic(bool enabled) {
  musicOn = enabled ? 1 : 0;
  if (enabled) {
    PlayMusicFor(engine::SceneManager::ActiveSceneName());
    return;
  }
  StopCoroutine("Crossfade");
  for (engine::AudioSourceComponent* music : {gameplayMusic, menuMusic}) {
    if (!music) continue;
    music->Stop();
    music->SetVolume(FullVolume(music));
  }
}

void SoundManager::MuteAllSounds() { SetAllMuted(true); }
void SoundManager::UnmuteAllSounds() { SetAllMuted(false); }

void SoundManager::SetAllMuted(bool mute) {
  for (engine::Transform* child : transform()->children())
    if (auto* source = child->gameObject()->GetComponent<engine::AudioSourceComponent>()) source->SetMute(mute);
}

void SoundManager::Play_ButtonClick() { PlayEffect(buttonClick); }
void SoundManager::Play_TaskCompleted() { PlayEffect(taskCompleted); }
void SoundManager::Play_LastSpot() { PlayEffect(lastSpot); }
void SoundManager::Play_Error() { PlayEffect(error); }
void SoundManager::Play_TimeCountdown() { PlayEffect(timeCountdown); }

void SoundManager::Stop_TimeCountdown() {
  if (timeCountdown) timeCountdown->Stop();
}

void SoundManager::Play_ToolClick() {
  if (HasClip(toolClick) && !toolClick->isPlaying()) PlayEffect(toolClick);
}

void SoundManager::Play_GameplayMusic() {
  if (!HasClip(gameplayMusic) || musicOn != 1 || gameplayMusic->isPlaying()) return;
  gameplayMusic->Play();
  engine::Debug::Log(gameplayMusic->clip() || gameplayMusic->stream() ? "SoundManager: the gameplay music starts"
                                                                      : "SoundManager: the gameplay music starts once it is made");
}

void SoundManager::Play_MenuMusic() {
  if (HasClip(menuMusic) && musicOn == 1) menuMusic->Play();
}

void SoundManager::Stop_MenuMusic() {
  if (HasClip(menuMusic) && musicOn == 1) menuMusic->Stop();
}

void SoundManager::Stop_GameplayMusic() {
  if (HasClip(gameplayMusic) && musicOn == 1) StartCoroutine(FadeOut(gameplayMusic, kMusicFadeStep));
}

void SoundManager::Play_LevelCleared() {
  PlayEffect(levelCleared);
  if (levelCleared && levelCleared->isPlaying()) engine::Debug::Log("SoundManager: the level-cleared fanfare plays");
}

void SoundManager::Play_LevelFailed() {
  PlayEffect(levelFailed);
  if (levelFailed && levelFailed->isPlaying()) engine::Debug::Log("SoundManager: the level-failed fanfare plays");
}

void SoundManager::Play_PopUp(float time) {
  if (HasClip(popup) && soundOn == 1) StartCoroutine(PlayClip(popup, time));
}

engine::Routine SoundManager::PlayClip(engine::AudioSourceComponent* source, float time) {
  co_await engine::WaitForSeconds{time};
  source->Play();
}

engine::Routine SoundManager::FadeOut(engine::AudioSourceComponent* source, float step) {
  const float startVolume = source->volume();
  for (;;) {
    const float volume = source->volume();
    if (volume <= 0) {
      source->Stop();
      source->SetVolume(startVolume);
      co_return;
    }
    // Snap the last step to zero so float residue cannot add a frame.
    source->SetVolume(volume - step <= step * 1e-3f ? 0.0f : volume - step);
    co_await engine::NextFrame{};
  }
}
