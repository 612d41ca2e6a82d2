// Physics2D: overlap queries over every live collider of the current world
// (see Collider2D::IsLive). Results come in hierarchy order (roots in order,
// depth first, components in the order they were added), so a query over an
// unchanged scene always answers the same way. Layer masks come from
// LayerMask; an object's layer is GameObject::layer.
#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"

namespace engine {

class Physics2D {
 public:
  // Colliders touching the circle; a negative or non-finite radius is a warning and finds nothing.
  [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                                 int layerMask = LayerMask::kEverything);
  [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::kEverything);
  [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kEverything);  // first, or null
};

}  // namespace engine
