/*
 * Flips a stored preference on each switch press and redraws the switches from PlayPreferences. No
 * copy of the settings is kept here, so what is shown comes from the store each time.
 */
#include "frontend/PlaySettings.h"

#include <string>

#include "frontend/SettingsSwitch.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PlayPreferences.h"

PlaySettings::PlaySettings() {
  OnMessage("RelaxedOnOff", &PlaySettings::RelaxedOnOff);
  OnMessage("KeepRoomsOnOff", &PlaySettings::KeepRoomsOnOff);
  OnMessage("TapToPlaceOnOff", &PlaySettings::TapToPlaceOnOff);
}

void PlaySettings::OnEnable() { Show(); }

void PlaySettings::RelaxedOnOff() {
  PlaySettingsClick();
  // Reads the stored value and writes its opposite, so two presses bring back the first state.
  PlayPreferences::SetRelaxedMode(!PlayPreferences::RelaxedMode());
  // Has to follow the write, or the caption and plate would show the old state.
  Show();
}

void PlaySettings::KeepRoomsOnOff() {
  PlaySettingsClick();
  PlayPreferences::SetKeepUnlockedRooms(!PlayPreferences::KeepUnlockedRooms());
  Show();
}

void PlaySettings::TapToPlaceOnOff() {
  PlaySettingsClick();
  PlayPreferences::SetTapToPlace(!PlayPreferences::TapToPlace());
  Show();
}

void PlaySettings::Show() {
  ShowSettingsSwitch(relaxedCaption, relaxedPlate, "Relaxed", PlayPreferences::RelaxedMode());
  ShowSettingsSwitch(keepRoomsCaption, keepRoomsPlate, "Keep unlocked rooms", PlayPreferences::KeepUnlockedRooms());
  ShowSettingsSwitch(tapToPlaceCaption, tapToPlacePlate, "Tap to place", PlayPreferences::TapToPlace());
}
