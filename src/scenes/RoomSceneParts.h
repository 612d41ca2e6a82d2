// RoomSceneBuilder::Parts: what the pieces of the room builder hand each
// other while the scene is made: the room being built, its layout, the
// camera's behaviours and the containers later pieces hang their objects
// on. A scene field of a behaviour is not kept here: the piece that makes
// the object writes it straight into the behaviour. Only the builder's
// sources include it.
#pragma once
#include <optional>

#include "platform/core/GameObject.h"
#include "scenes/RoomLayout.h"
#include "scenes/RoomSceneBuilder.h"

class GameTimer;
class RoomScene;
class Tutorial;

struct RoomSceneBuilder::Parts {
  int room = 1;
  float pictureOffset = 0;  // canvas units the picture is moved up
  std::optional<RoomLayout> layout;

  engine::GameObject* camera = nullptr;
  RoomScene* roomScene = nullptr;
  GameTimer* timer = nullptr;
  Tutorial* tutorial = nullptr;

  engine::GameObject* imageBG = nullptr;  // the picture container
  engine::GameObject* hud = nullptr;      // "Canvas"
};
