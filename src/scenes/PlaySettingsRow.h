// PlaySettingsRow: the settings pop-up's row of play switches ("Relaxed",
// "Keep unlocked rooms") under the sound toggles, with the PlaySettings
// behaviour on the pop-up that answers them. Canvas units of the body.
#pragma once
#include "scenes/PopUpFrame.h"

void AddPlaySettingsRow(const PopUpFrame& popUp, float y);
