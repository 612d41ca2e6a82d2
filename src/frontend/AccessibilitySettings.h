// AccessibilitySettings: the accessibility pop-up, reached from the
// settings pop-up's "Accessibility" button. Its switches: "Show the last
// spot" (on by default), "Outlines on what is left" and "Text size" (100,
// 125, 150 %, in turn). Each button says its state, changes it on a press,
// saves it at once and acts at once: the text size changes every label on
// the screen; the room's switches apply to the next room played. "Done"
// closes it, over the settings pop-up it came from.
// Depends on AccessibilityOptions, MenuManager, SoundManager and the engine
// UI. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MenuManager;

class AccessibilitySettings : public engine::Behaviour {
 public:
  // Wired by the scene.
  MenuManager* menuManager = nullptr;
  engine::GameObject* popUp = nullptr;  // the accessibility pop-up
  engine::Text* lastSpotCaption = nullptr;
  engine::Image* lastSpotPlate = nullptr;
  engine::Text* outlinesCaption = nullptr;
  engine::Image* outlinesPlate = nullptr;
  engine::Text* textSizeCaption = nullptr;

  AccessibilitySettings();

  void btnAccessibilityClick();       // opens the pop-up
  void btnCloseAccessibilityClick();  // closes it
  void LastSpotOnOff();
  void OutlinesOnOff();
  void NextTextSize();

  static void ApplyTextSize();  // the stored size to every label (at start, and on a change)

 private:
  void Show();
};
