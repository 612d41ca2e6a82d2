#include "frontend/AccessibilitySettings.h"

#include <string>

#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AccessibilityOptions.h"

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

AccessibilitySettings::AccessibilitySettings() {
  OnMessage("btnAccessibilityClick", &AccessibilitySettings::btnAccessibilityClick);
  OnMessage("btnCloseAccessibilityClick", &AccessibilitySettings::btnCloseAccessibilityClick);
  OnMessage("LastSpotOnOff", &AccessibilitySettings::LastSpotOnOff);
  OnMessage("OutlinesOnOff", &AccessibilitySettings::OutlinesOnOff);
  OnMessage("NextTextSize", &AccessibilitySettings::NextTextSize);
}

void AccessibilitySettings::btnAccessibilityClick() {
  PlayClick();
  Show();
  MenuManager::ShowPopUpThrough(menuManager, popUp, "AccessibilitySettings");
}

void AccessibilitySettings::btnCloseAccessibilityClick() {
  PlayClick();
  MenuManager::ClosePopUpThrough(menuManager, popUp, "AccessibilitySettings");
}

void AccessibilitySettings::LastSpotOnOff() {
  PlayClick();
  AccessibilityOptions::SetLastSpot(!AccessibilityOptions::LastSpot());
  Show();
}

void AccessibilitySettings::OutlinesOnOff() {
  PlayClick();
  AccessibilityOptions::SetOutlines(!AccessibilityOptions::Outlines());
  Show();
}

void AccessibilitySettings::NextTextSize() {
  PlayClick();
  AccessibilityOptions::SetTextSize(AccessibilityOptions::NextTextSize(AccessibilityOptions::TextSize()));
  ApplyTextSize();
  Show();
}

void AccessibilitySettings::ApplyTextSize() {
  engine::Text::SetSizeScale(static_cast<float>(AccessibilityOptions::TextSize()) / 100.0f);
}

void AccessibilitySettings::Show() {
  ShowSwitch(lastSpotCaption, lastSpotPlate, "Show the last spot", AccessibilityOptions::LastSpot());
  ShowSwitch(outlinesCaption, outlinesPlate, "Outlines on what is left", AccessibilityOptions::Outlines());
  if (textSizeCaption) textSizeCaption->text = "Text size: " + std::to_string(AccessibilityOptions::TextSize()) + " %";
}
