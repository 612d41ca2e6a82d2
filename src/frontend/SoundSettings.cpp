/*
 * Keeps the two overlays and the stored settings in step with SoundManager's static switches,
 * which hold the real state. A press changes the static through the manager, or directly when
 * there is none, then redraws and stores. The component also remembers the values it last drew;
 * LateUpdate compares them with the statics to catch changes made elsewhere.
 */
#include "frontend/SoundSettings.h"

#include "frontend/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"

namespace {

constexpr const char* kSoundKey = "SoundOn";
constexpr const char* kMusicKey = "MusicOn";
constexpr const char* kSoundOverlay = "SoundOnOff";
constexpr const char* kMusicOverlay = "MusicOnOff";

}  // namespace

SoundSettings::SoundSettings() {
  OnMessage("SoundOnOff", &SoundSettings::SoundOnOff);
  OnMessage("MusicOnOff", &SoundSettings::MusicOnOff);
}

void SoundSettings::Start() { InitialiseSoundSettings(); }

void SoundSettings::InitialiseSoundSettings() {
  // An absent "MusicOn" means the player never switched the music off: it
  // plays, so the toggle must not say otherwise.
  if (engine::Settings::HasKey(kSoundKey)) {
    // Any stored value but 0 counts as on: a 7 becomes 1, so the comparisons with 1 hold.
    if (engine::Settings::HasKey(kMusicKey)) SoundManager::musicOn = engine::Settings::GetInt(kMusicKey, 1) == 0 ? 0 : 1;
    SoundManager::soundOn = engine::Settings::GetInt(kSoundKey, 1) == 0 ? 0 : 1;
  }
  ShowSwitches();
}

void SoundSettings::OnEnable() { ShowSwitches(); }

void SoundSettings::LateUpdate() {
  if (!SwitchesShown()) ShowSwitches();
}

// Sleeps until an event while the overlays match, and asks for an update at once when a static has
// moved away from the drawn value.
engine::NextStep SoundSettings::NextUpdateDue() const {
  return SwitchesShown() ? engine::NextStep::UntilEvent() : engine::NextStep::Now();
}

bool SoundSettings::SwitchesShown() const {
  return shownSoundOn_ == SoundManager::soundOn && shownMusicOn_ == SoundManager::musicOn;
}

void SoundSettings::ShowSwitches() {
  // Recorded before the overlays are looked up, so a missing one warns once per redraw, not on
  // every LateUpdate.
  shownSoundOn_ = SoundManager::soundOn;
  shownMusicOn_ = SoundManager::musicOn;
  ShowOverlay(kSoundOverlay, SoundManager::soundOn == 0);
  ShowOverlay(kMusicOverlay, SoundManager::musicOn == 0);
}

void SoundSettings::SoundOnOff() {
  const bool turnOn = SoundManager::soundOn != 1;
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSound(turnOn);
  else SoundManager::soundOn = turnOn ? 1 : 0;
  ShowSwitches();
  Store();
}

void SoundSettings::MusicOnOff() {
  const bool turnOn = SoundManager::musicOn != 1;
  // SetMusic leaves storing to its caller, so the Store below is what makes the choice last.
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusic(turnOn);
  else SoundManager::musicOn = turnOn ? 1 : 0;
  ShowSwitches();
  Store();
}

void SoundSettings::ShowOverlay(const char* objectName, bool shown) {
  engine::GameObject* object = engine::GameObject::Find(objectName);
  auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
  if (image) image->enabled = shown;
  else engine::Debug::LogWarning(std::string("SoundSettings: no overlay image \"") + objectName + "\"");
}

void SoundSettings::Store() {
  engine::Settings::SetInt(kSoundKey, SoundManager::soundOn);
  engine::Settings::SetInt(kMusicKey, SoundManager::musicOn);
  engine::Settings::Save();
}
