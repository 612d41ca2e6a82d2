/*
 * Answers for drawing with a world bounding box and for pointers with an exact test.
 */
#include "platform/ui/Mask.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

WorldRect Mask::ClipRect() const {
  const auto* rt = gameObject()->GetComponent<RectTransform>();
  // Without a rect nothing is cut off: the bounds are huge rather than empty, in line with
  // Contains, which then accepts every point.
  if (!rt) return {-1e9f, -1e9f, 1e9f, 1e9f};
  const auto c = rt->GetWorldCorners();
  WorldRect r{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const Vector3& p : c) {
    r.xMin = std::min(r.xMin, p.x);
    r.yMin = std::min(r.yMin, p.y);
    r.xMax = std::max(r.xMax, p.x);
    r.yMax = std::max(r.yMax, p.y);
  }
  return r;
}

bool Mask::Contains(Vector2 world) const {
  const auto* rt = gameObject()->GetComponent<RectTransform>();
  return !rt || rt->ContainsWorldPoint(world);
}

}  // namespace engine
