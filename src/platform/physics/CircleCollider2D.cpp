/*
 * Both queries compare a distance between centres with the scaled radius, and touching counts as a
 * hit.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace engine {

Vector2 CircleCollider2D::worldCentre() const { return transform()->TransformPoint(offset).xy(); }

float CircleCollider2D::worldRadius() const {
  const Vector3 s = transform()->lossyScale();
  // Radius 0.5 under scale (-2, 1) gives 1, so mirroring cannot make it negative.
  return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const { return (world - worldCentre()).Length() <= worldRadius(); }

bool CircleCollider2D::OverlapCircle(Vector2 centre, float r) const {
  // A negative r counts as 0.
  return (centre - worldCentre()).Length() <= worldRadius() + std::max(0.0f, r);
}

}  // namespace engine
