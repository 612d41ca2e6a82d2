// UiRaycast: the UI graphics under a world point, for the input raycaster.
// A graphic counts when it is a raycast target (Graphic) under a canvas, no
// CanvasGroup above it has blocksRaycasts off and every enabled Mask above
// it holds the point. Hits come in hierarchy order, each with the sorting
// key of the canvas that draws it.
#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Raycaster.h"

namespace engine {

void RaycastUi(Vector2 world, std::vector<RaycastResult>& hits);

}  // namespace engine
