// CircleCollider2D: a circle of `radius` local units around `offset`. In the
// world its radius is scaled by the larger of the object's absolute x and y
// world scales, so a squashed object keeps a round collider that covers it.
#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  [[nodiscard]] Vector2 worldCentre() const;
  [[nodiscard]] float worldRadius() const;
  [[nodiscard]] bool OverlapPoint(Vector2 world) const override;
  [[nodiscard]] bool OverlapCircle(Vector2 centre, float radius) const override;
};

}  // namespace engine
