// MapPlaceholder: the controller of the stand-in "Map" scene until the real
// room map exists: one button per room, rooms 1 to GameData::LastLevel
// pressable. A press stores the room in GameData::CurrentLevel and
// RoomScene::selectedRoom, blocks further presses and loads "Room" 0.3 s
// later, as the map will.
// Depends on GameData, RoomScene's statics, SoundManager and the engine core
// and UI. Main thread only.
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

class MapPlaceholder : public engine::Behaviour {
 public:
  static constexpr float kLoadDelay = 0.3f;

  std::vector<engine::Button*> roomButtons;  // "ButtonPlayRoom1".."ButtonPlayRoom8", wired by the scene
  engine::CanvasGroup* BlockAll = nullptr;   // "Canvas/BlockAll", wired by the scene

  void Start() override;       // opens the rooms reached so far
  void btnPlayClick(int roomNo);

 private:
  engine::Routine PlayRoom();
};
