/*
 * Creates the managers that outlive scene changes and wires the sound manager from a table. Each
 * table row becomes a child audio source that is stored in the matching SoundManager field. All of
 * it happens inside one build scope, so no manager wakes half wired.
 */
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

// The pointer to member names the SoundManager field that receives the source, which lets one loop
// fill them all. A new sound needs its field and a row here.
struct SoundRow {
  AudioSourceComponent* SoundManager::*field;
  const char* clip;  // SoundSynth name, also the child's name
  bool loop;
  float volume;
};

constexpr SoundRow kSounds[] = {
    {&SoundManager::buttonClick, "ButtonClick", false, 1},
    {&SoundManager::menuMusic, "MenuMusic", true, 0.5f},
    {&SoundManager::gameplayMusic, "GameplayMusic", true, 0.45f},
    {&SoundManager::toolClick, "ToolClick", false, 1},
    {&SoundManager::taskCompleted, "TaskCompleted", false, 1},
    {&SoundManager::error, "Error", false, 1},
    {&SoundManager::timeCountdown, "TimeCountdown", false, 1},
    {&SoundManager::levelCleared, "LevelCleared", false, 1},
    {&SoundManager::levelFailed, "LevelFailed", false, 1},
    {&SoundManager::popup, "Popup", false, 1},
};

GameObject* Survivor(const char* name) {
  GameObject* object = GameObject::Create(name);
  GameObject::DontDestroyOnLoad(object);
  return object;
}

}  // namespace

void SurvivingObjects::Create() {
  // Must stay the first statement: it holds back waking until the function returns, when every
  // source has been assigned.
  engine::BuildScope build;  // the managers wake once their sources are wired
  GameObject* sound = Survivor("SoundManager");
  auto* manager = sound->AddComponent<SoundManager>();
  for (const SoundRow& row : kSounds) {
    GameObject* child = GameObject::Create(row.clip, sound->transform());
    auto* source = child->AddComponent<AudioSourceComponent>();
    source->SetClip(engine::SoundSynth::Request(row.clip));  // the samples may follow: nothing waits for the music
    source->SetLoop(row.loop);
    source->SetVolume(row.volume);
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
