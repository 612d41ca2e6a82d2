/*
 * Turns a switch's state into caption text and plate colour, and sends the press sound through
 * SoundManager.
 */
#include "frontend/SettingsSwitch.h"

#include "frontend/SoundManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
constexpr engine::Color kOnPlate{0.22f, 0.68f, 0.36f, 1};
constexpr engine::Color kOffPlate{0.55f, 0.52f, 0.62f, 1};
}  // namespace

void ShowSettingsSwitch(engine::Text* caption, engine::Image* plate, const std::string& name, bool on) {
  // Either widget may be null; the other is still updated.
  if (caption) caption->text = name + (on ? ": On" : ": Off");
  if (plate) plate->color = on ? kOnPlate : kOffPlate;
}

void PlaySettingsClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}
