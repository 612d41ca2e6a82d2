// Raycaster: what lies under a screen point, front first, in the order the
// frame is drawn (the SortingLayers stack):
//   1. higher sorting layer, then higher order in layer, first. A UI graphic
//      sorts by its canvas; a 2D collider by the Renderer on its object
//      (a sprite renderer), or as Default / 0 when it has none;
//   2. at an equal key, UI before colliders;
//   3. among UI: what is later in the hierarchy (drawn over) first;
//      among colliders: nearer the camera (smaller z) first, then later in
//      the hierarchy first.
// Which UI graphics count is the UI's business: it sits above input, so it
// hands its own walk in (SetUiRaycast; ui/UiRaycast, registered by the first
// Canvas made). Colliders count when live (Collider2D::IsLive).
#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  bool ui = false;  // a UI graphic; else a 2D collider
  int sortingLayer = 0;
  int sortingOrder = 0;
};

class Raycaster {
 public:
  [[nodiscard]] static std::vector<RaycastResult> RaycastAll(Vector2 screenPx);  // front first

  // Appends the UI hits at a world point in hierarchy order (drawn first,
  // first), with ui set and the sorting key of their canvas.
  using UiRaycast = void (*)(Vector2 world, std::vector<RaycastResult>& hits);
  static void SetUiRaycast(UiRaycast walk);
};

}  // namespace engine
