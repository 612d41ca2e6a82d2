// ScrollRectSnapController: a one-line list that snaps to its elements and
// enlarges the one in focus. It sits on the content panel of a scroll view
// (the parent object, the viewport, has the ScrollRect; the content has a
// GridLayoutGroup whose children are the elements). When it wakes it sizes
// the viewport to one cell, lays the content out on one line and works out
// the rest positions (SnapList); every frame it follows the pointer, lets a
// swipe coast, then eases the content onto the nearest rest position, scales
// the focused element and its neighbours, and dims a step button at its end.
// The content's position is its anchored position: scenes centre its
// anchors and pivot on the viewport and keep the scroll view Clamped, which
// brings the content from its start position onto the first element.
// Depends on SnapList and the engine core, UI and input.
#pragma once
#include <vector>

#include "frontend/ui/SnapList.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollRectSnapController : public engine::Behaviour {
 public:
  static constexpr float kCoastingSpeed = 100;  // faster than this the list is still coasting
  static constexpr float kStepButtonSeconds = 0.4f;
  static constexpr float kOffAlpha = 0.3f;

  std::vector<float> snapPositions;
  float cellSizeX = 0, cellSizeY = 0;  // from the grid, or set in the scene when the grid has none
  float spacing = 0;                   // from the grid, or set in the scene
  float currentCharCheckTemp = 0;      // h, half a step
  engine::Vector3 newLerpPosition;
  bool lerping = false;
  float lerpingSpeed = 0.2f;  // per frame; set in the scene
  bool holdingRect = false;
  float focusedElementScale = 1, unfocusedElementsScale = 0.8f;  // set in the scene
  std::vector<engine::GameObject*> listOfCharacters;
  bool horizontalList = true;  // set in the scene
  engine::GameObject* backwardButton = nullptr;  // set in the scene
  engine::GameObject* forwardButton = nullptr;
  bool buttonPressed = false;
  int currentCharacter = 0;

  ScrollRectSnapController();
  void Awake() override;
  void Update() override;
  // Until the list rests on a snap point, unheld, and its last Update moved nothing.
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;

  void BackwardButtonPressed();
  void ForwardButtonPressed();

 private:
  [[nodiscard]] float Along(engine::Vector3 position) const { return horizontalList ? position.x : position.y; }
  [[nodiscard]] engine::Vector3 Position() const;
  void SetPosition(engine::Vector3 position);
  void SetCurrentCharacter();
  void SetLerpPositionToClosestSnapPoint();
  void ScaleAroundFocus();
  void UpdateStepButtons();
  void StepTo(float rest);
  engine::Routine ReleaseStepButtons();

  SnapList list_;
  bool rested_ = false;        // the last Update found the list at rest and left it there
  engine::Vector3 restedAt_;   // where
  engine::RectTransform* content_ = nullptr;
  engine::ScrollRect* scroll_ = nullptr;
};
