#include "frontend/PlaySettings.h"

#include <string>

#include "frontend/SoundManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PlayPreferences.h"

namespace {

constexpr engine::Color kOnPlate{0.22f, 0.68f, 0.36f, 1};
constexpr engine::Color kOffPlate{0.55f, 0.52f, 0.62f, 1};

void ShowSwitch(engine::Text* caption, engine::Image* plate, const std::string& name, bool on) {
  if (caption) caption->text = name + (on ? ": On" : ": Off");
  if (plate) plate->color = on ? kOnPlate : kOffPlate;
}

void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}

}  // namespace

PlaySettings::PlaySettings() {
  OnMessage("RelaxedOnOff", &PlaySettings::RelaxedOnOff);
  OnMessage("KeepRoomsOnOff", &PlaySettings::KeepRoomsOnOff);
  OnMessage("TapToPlaceOnOff", &PlaySettings::TapToPlaceOnOff);
}

void PlaySettings::OnEnable() { Show(); }

void PlaySettings::RelaxedOnOff() {
  PlayClick();
  PlayPreferences::SetRelaxedMode(!PlayPreferences::RelaxedMode());
  Show();
}

void PlaySettings::KeepRoomsOnOff() {
  PlayClick();
  PlayPreferences::SetKeepUnlockedRooms(!PlayPreferences::KeepUnlockedRooms());
  Show();
}

void PlaySettings::TapToPlaceOnOff() {
  PlayClick();
  PlayPreferences::SetTapToPlace(!PlayPreferences::TapToPlace());
  Show();
}

void PlaySettings::Show() {
  ShowSwitch(relaxedCaption, relaxedPlate, "Relaxed", PlayPreferences::RelaxedMode());
  ShowSwitch(keepRoomsCaption, keepRoomsPlate, "Keep unlocked rooms", PlayPreferences::KeepUnlockedRooms());
  ShowSwitch(tapToPlaceCaption, tapToPlacePlate, "Tap to place", PlayPreferences::TapToPlace());
}
