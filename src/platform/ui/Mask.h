// Mask: limits what the objects below it show, and where they take
// pointer raycasts, to its own rect. Drawing is clipped to the rect's world
// bounding box (masks sit unrotated in this game); raycasts test the exact
// rect. The mask's own graphic, if any, is its visible shape and is not
// clipped by it. Switching `enabled` off lets everything below show.
#pragma once
#include "platform/render/Drawable.h"

namespace engine {

class Mask : public ClipProvider {
 public:
  [[nodiscard]] WorldRect ClipRect() const override;
  [[nodiscard]] bool Contains(Vector2 world) const;  // inside the rect; true for an object without a rect
};

}  // namespace engine
