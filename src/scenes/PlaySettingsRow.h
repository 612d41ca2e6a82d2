// PlaySettingsRow: the settings pop-up's rows of play switches ("Relaxed",
// "Keep unlocked rooms"; "Tap to place" under them) below the sound toggles, with the PlaySettings
// behaviour on the pop-up that answers them. Canvas units of the body.
#pragma once
#include "scenes/PopUpFrame.h"

void AddPlaySettingsRows(const PopUpFrame& popUp, float firstY);  // the second row kPlaySettingsRowGap lower

inline constexpr float kPlaySettingsRowGap = 80;
