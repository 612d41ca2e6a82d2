// PlaySettings: the settings pop-up's switches for the ways to play,
// "Relaxed" (rooms started from now on run without a countdown), "Keep
// unlocked rooms" (the map offers every room reached before) and "Tap to
// place" (a tap lifts a thing, the next tap puts it down). Each button
// says its state in its caption and plate, flips it on a press and saves it
// at once. Depends on PlayPreferences, SoundManager and the engine UI.
// Main thread only.
#pragma once
#include "platform/core/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PlaySettings : public engine::Behaviour {
 public:
  // Wired by the scene: each switch's caption and plate.
  engine::Text* relaxedCaption = nullptr;
  engine::Image* relaxedPlate = nullptr;
  engine::Text* keepRoomsCaption = nullptr;
  engine::Image* keepRoomsPlate = nullptr;
  engine::Text* tapToPlaceCaption = nullptr;
  engine::Image* tapToPlacePlate = nullptr;

  PlaySettings();
  void OnEnable() override;  // shows the stored switches each time the pop-up opens

  void RelaxedOnOff();
  void KeepRoomsOnOff();
  void TapToPlaceOnOff();

 private:
  void Show();
};
