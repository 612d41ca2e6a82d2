// SettingsSwitch: how the settings pop-ups show an on/off switch ("Name: On"
// over a green plate, "Name: Off" over a grey one) and the click every
// switch press plays, shared by the play and accessibility switches.
#pragma once
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

void ShowSettingsSwitch(engine::Text* caption, engine::Image* plate, const std::string& name, bool on);
void PlaySettingsClick();
