// Geometry2D: the few plane tests the colliders need, on convex quads given
// by their corners in order (either winding). Edges count as inside. A quad
// squashed to no area contains nothing. Depends on Math only.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Math.h"

namespace engine::geometry {

inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

inline bool PointInQuad(const std::array<Vector2, 4>& q, Vector2 p) {
  const float area = Cross(q[1] - q[0], q[2] - q[0]) + Cross(q[2] - q[0], q[3] - q[0]);
  if (std::fabs(area) < 1e-12f) return false;
  const float sign = area > 0 ? 1.0f : -1.0f;
  // A hair of slack keeps points on an edge inside despite rounding.
  const float slack = -1e-6f * std::fabs(area);
  for (int i = 0; i < 4; ++i)
    if (sign * Cross(q[(i + 1) % 4] - q[i], p - q[i]) < slack) return false;
  return true;
}

inline float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return (p - (a + ab * t)).Length();
}

inline bool CircleTouchesQuad(const std::array<Vector2, 4>& q, Vector2 centre, float radius) {
  if (PointInQuad(q, centre)) return true;
  for (int i = 0; i < 4; ++i)
    if (DistanceToSegment(centre, q[i], q[(i + 1) % 4]) <= radius) return true;
  return false;
}

}  // namespace engine::geometry
