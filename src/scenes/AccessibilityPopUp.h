// AccessibilityPopUp: the home screen's accessibility pop-up
// ("PopUpAccessibility") with its switches, and the "Accessibility" button
// in the settings pop-up that opens it. The AccessibilitySettings behaviour
// on the settings panel answers both pop-ups' buttons.
#pragma once
#include "scenes/PopUpFrame.h"

class MenuManager;

void AddAccessibilityPopUp(engine::Transform* popUps, const PopUpFrame& settings, MenuManager* menuManager,
                           engine::Vector2 buttonAt);
