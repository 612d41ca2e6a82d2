// RoomSceneBuilder::Parts: what the pieces of the room builder hand each
// other while the scene is made: the room being built, its layout, and
// every object and component that a behaviour's field is wired to at the
// end (RoomSceneBuilder::Wire). Only the builder's sources include it.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "scenes/RoomLayout.h"
#include "scenes/RoomSceneBuilder.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class ParticleEmitter;
class Text;
}  // namespace engine
class GameTimer;
class MenuManager;
class ParticlesController;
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

  engine::GameObject* imageBG = nullptr;      // the picture container
  engine::Image* levelBg = nullptr;
  engine::CanvasGroup* hintBg = nullptr;

  engine::GameObject* hud = nullptr;          // "Canvas"
  MenuManager* menuManager = nullptr;
  engine::Text* txtTimeLeft = nullptr;
  engine::Animator* animTasks = nullptr;
  engine::Text* txtCompletedTasks = nullptr;
  engine::Text* txtAllTasks = nullptr;
  engine::Button* btnHintsLeft = nullptr;
  engine::Image* imgHintsLeft = nullptr;
  engine::Text* txtHintsLeft = nullptr;
  engine::GameObject* hintMarker = nullptr;   // the tutorial shows the hint button here
  engine::Image* btnSoundIcon = nullptr;
  engine::Image* btnMenuBG = nullptr;
  engine::Animator* animMoreOptionsMenu = nullptr;
  engine::GameObject* firstToolSlot = nullptr;  // "Tool01"
  engine::CanvasGroup* blockAll = nullptr;
  ParticlesController* particles = nullptr;

  engine::GameObject* popUpPause = nullptr;
  engine::GameObject* popUpLevelCompleted = nullptr;
  engine::GameObject* popUpLevelFailed = nullptr;
  engine::GameObject* popUpWatchVideoForTime = nullptr;
  engine::GameObject* popUpMessage = nullptr;
  engine::GameObject* popUpWin = nullptr;
  engine::GameObject* popUpCrossPromotion = nullptr;

  engine::Animator* pointer = nullptr;
};
