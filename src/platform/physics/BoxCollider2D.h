// BoxCollider2D: a rectangle of `size` local units around `offset`. Its
// world shape is the exact image of that rectangle under the object's world
// transform (an oriented box; a parallelogram under a rotated parent with a
// non-uniform scale), not its bounding box.
#pragma once
#include <array>

#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  [[nodiscard]] std::array<Vector2, 4> WorldCorners() const;  // counter-clockwise from the lower left (local)
  [[nodiscard]] bool OverlapPoint(Vector2 world) const override;
  [[nodiscard]] bool OverlapCircle(Vector2 centre, float radius) const override;
};

}  // namespace engine
