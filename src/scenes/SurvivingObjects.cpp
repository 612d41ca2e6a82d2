#include "scenes/SurvivingObjects.h"

#include "frontend/EscapeButtonManager.h"
#include "frontend/SoundManager.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "promo/AdsManager.h"
#include "state/GlobalVariables.h"

using engine::AudioSourceComponent;
using engine::GameObject;

namespace {

// Every sound plays at full volume: SoundSynth levels each to its loudness.
struct SoundRow {
  AudioSourceComponent* SoundManager::*field;
  const char* name;  // SoundSynth name, also the child's name
  bool music;        // streamed and looping, or a one-shot clip
};

constexpr SoundRow kSounds[] = {
    {&SoundManager::buttonClick, "ButtonClick", false},
    {&SoundManager::menuMusic, "MenuMusic", true},
    {&SoundManager::gameplayMusic, "GameplayMusic", true},
    {&SoundManager::toolClick, "ToolClick", false},
    {&SoundManager::taskCompleted, "TaskCompleted", false},
    {&SoundManager::error, "Error", false},
    {&SoundManager::timeCountdown, "TimeCountdown", false},
    {&SoundManager::levelCleared, "LevelCleared", false},
    {&SoundManager::levelFailed, "LevelFailed", false},
    {&SoundManager::popup, "Popup", false},
    {&SoundManager::lastSpot, "LastSpot", false},
};

GameObject* Survivor(const char* name) {
  GameObject* object = GameObject::Create(name);
  GameObject::DontDestroyOnLoad(object);
  return object;
}

}  // namespace

void SurvivingObjects::Create() {
  engine::BuildScope build;  // the managers wake once their sources are wired
  GameObject* sound = Survivor("SoundManager");
  auto* manager = sound->AddComponent<SoundManager>();
  for (const SoundRow& row : kSounds) {
    GameObject* child = GameObject::Create(row.name, sound->transform());
    auto* source = child->AddComponent<AudioSourceComponent>();
    if (row.music)
      source->SetStream(engine::SoundSynth::Stream(row.name));  // made as it plays, never held whole
    else
      source->SetClip(engine::SoundSynth::Request(row.name));   // the samples may follow: nothing waits
    source->SetLoop(row.music);
    manager->*row.field = source;
  }
  Survivor("AdsManager")->AddComponent<AdsManager>();
  Survivor("EscapeButtonManager")->AddComponent<EscapeButtonManager>();
  Survivor("GlobalVariables")->AddComponent<GlobalVariables>();
}

// EscapeButtonManager stands for the whole set, since Create makes them together. Renaming that
// object without changing this lookup would create the set again.
void SurvivingObjects::EnsureCreated() {
  if (!GameObject::Find("EscapeButtonManager")) Create();
}
