/*
 * Turns button messages into changes of the stored accessibility options. The pop-up keeps no copy
 * of a setting: a switch handler reads the option, writes the new value back and calls Show, which
 * reads it again for the captions. Text size takes one step more, since the engine's label scale
 * has to be set from the stored value.
 */
#include "frontend/AccessibilitySettings.h"

#include <string>

#include "frontend/MenuManager.h"
#include "frontend/SettingsSwitch.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AccessibilityOptions.h"

AccessibilitySettings::AccessibilitySettings() {
  OnMessage("btnAccessibilityClick", &AccessibilitySettings::btnAccessibilityClick);
  OnMessage("btnCloseAccessibilityClick", &AccessibilitySettings::btnCloseAccessibilityClick);
  OnMessage("LastSpotOnOff", &AccessibilitySettings::LastSpotOnOff);
  OnMessage("OutlinesOnOff", &AccessibilitySettings::OutlinesOnOff);
  OnMessage("NextTextSize", &AccessibilitySettings::NextTextSize);
}

void AccessibilitySettings::btnAccessibilityClick() {
  PlaySettingsClick();
  // Filled in before the pop-up is opened, so it comes up with the current states.
  Show();
  MenuManager::ShowPopUpThrough(menuManager, popUp, "AccessibilitySettings");
}

void AccessibilitySettings::btnCloseAccessibilityClick() {
  PlaySettingsClick();
  MenuManager::ClosePopUpThrough(menuManager, popUp, "AccessibilitySettings");
}

void AccessibilitySettings::LastSpotOnOff() {
  PlaySettingsClick();
  AccessibilityOptions::SetLastSpot(!AccessibilityOptions::LastSpot());
  Show();
}

void AccessibilitySettings::OutlinesOnOff() {
  PlaySettingsClick();
  AccessibilityOptions::SetOutlines(!AccessibilityOptions::Outlines());
  Show();
}

void AccessibilitySettings::NextTextSize() {
  PlaySettingsClick();
  AccessibilityOptions::SetTextSize(AccessibilityOptions::NextTextSize(AccessibilityOptions::TextSize()));
  // Must follow SetTextSize, because it reads the size back from the options.
  ApplyTextSize();
  Show();
}

void AccessibilitySettings::ApplyTextSize() {
  // A percentage becomes a factor: 125 gives 1.25. Without the cast, integer division would give
  // 1.
  engine::Text::SetSizeScale(static_cast<float>(AccessibilityOptions::TextSize()) / 100.0f);
}

void AccessibilitySettings::Show() {
  ShowSettingsSwitch(lastSpotCaption, lastSpotPlate, "Show the last spot", AccessibilityOptions::LastSpot());
  ShowSettingsSwitch(outlinesCaption, outlinesPlate, "Outlines on what is left", AccessibilityOptions::Outlines());
  if (textSizeCaption) textSizeCaption->text = "Text size: " + std::to_string(AccessibilityOptions::TextSize()) + " %";
}
