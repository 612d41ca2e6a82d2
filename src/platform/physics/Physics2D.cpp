/*
 * Answers point and circle queries by walking the current world's objects afresh on each call,
 * with no index or cached result, so the cost grows with the scene. The public queries turn away
 * non-finite input, then pass Collect a shape test as a callback. The pointers handed back are
 * plain ones and keep no collider alive.
 */
#include "platform/physics/Physics2D.h"

#include <cmath>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {

// Walks the active objects in hierarchy order and keeps the live colliders
// on the mask's layers that pass the shape test.
std::vector<Collider2D*> Collect(int layerMask, const std::function<bool(const Collider2D&)>& hits) {
  std::vector<Collider2D*> out;
  if (!World::HasCurrent()) return out;
  World::Current().ForEachObject(
      [&](GameObject* object) {
        if (object->IsDestroyed() || !LayerMask::Contains(layerMask, object->layer)) return;
        for (const auto& component : object->components()) {
          auto* collider = component->As<Collider2D>();
          // The shape tests ignore IsLive, so it is checked here, before the costlier test. An
          // object with two matching colliders appears twice.
          if (collider && collider->IsLive() && hits(*collider)) out.push_back(collider);
        }
      },
      /*includeInactive=*/false);
  return out;
}

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
  // A NaN radius passes `radius < 0` as false, hence the separate isfinite test; radius 0 is
  // allowed.
  if (!Finite(point) || !std::isfinite(radius) || radius < 0) {
    Debug::LogWarning("Physics: OverlapCircleAll needs a finite point and a radius of 0 or more");
    return {};
  }
  return Collect(layerMask, [&](const Collider2D& c) { return c.OverlapCircle(point, radius); });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  if (!Finite(point)) {
    Debug::LogWarning("Physics: OverlapPoint needs a finite point");
    return {};
  }
  return Collect(layerMask, [&](const Collider2D& c) { return c.OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  // Gathers every hit before taking the first, so it costs as much as OverlapPointAll.
  const std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
