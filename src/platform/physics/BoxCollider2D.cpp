/*
 * Each query maps the local rectangle through the object's transform afresh and passes the
 * resulting quad to the geometry tests.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/Geometry2D.h"

namespace engine {

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const {
  const Transform* t = transform();
  // Only the magnitude of size counts: size (-2, 4) at offset (1, 0) spans x 0 to 2 and y -2 to 2.
  const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  const Vector2 local[4] = {{offset.x - hx, offset.y - hy}, {offset.x + hx, offset.y - hy},
                            {offset.x + hx, offset.y + hy}, {offset.x - hx, offset.y + hy}};
  std::array<Vector2, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = t->TransformPoint(local[i]).xy();
  return out;
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const { return geometry::PointInQuad(WorldCorners(), world); }

bool BoxCollider2D::OverlapCircle(Vector2 centre, float radius) const {
  return geometry::CircleTouchesQuad(WorldCorners(), centre, radius);
}

}  // namespace engine
