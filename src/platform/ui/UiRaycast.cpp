/*
 * Walks the object tree depth first from each root, carrying the canvas, group and mask state met
 * on the way down, and appends a hit for each graphic that passes.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace engine {
namespace {

struct UiContext {
  const Canvas* canvas = nullptr;
  bool rayBlocked = false;  // a group above lets rays through
  bool masked = false;      // a mask above does not hold the point
};

// ctx is passed by value, so what an object sets reaches its own subtree but not its siblings.
void Visit(const GameObject* object, UiContext ctx, Vector2 point, std::vector<RaycastResult>& hits) {
  if (!object->activeSelf() || object->IsDestroyed()) return;
  if (const Canvas* c = object->GetComponent<Canvas>()) ctx.canvas = c;
  object->ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
    if (!g.blocksRaycasts) ctx.rayBlocked = true;
  });
  object->ForEachComponent<Mask>([&](const Mask& m) {
    if (m.enabled && !m.Contains(point)) ctx.masked = true;
  });
  // The object's own canvas, groups and masks are read before this test, so they count for its own
  // graphics as well as those below.
  if (ctx.canvas && !ctx.rayBlocked && !ctx.masked) {
    object->ForEachComponent<Graphic>([&](const Graphic& g) {
      if (g.IsRaycastTargetAt(point))
        hits.push_back({const_cast<GameObject*>(object), true, ctx.canvas->sortingLayerOrDefault(), ctx.canvas->sortingOrder});
    });
  }
  for (const Transform* child : object->transform()->children()) Visit(child->gameObject(), ctx, point, hits);
}

}  // namespace

void RaycastUi(Vector2 world, std::vector<RaycastResult>& hits) {
  if (!World::HasCurrent()) return;
  for (const GameObject* root : World::Current().roots()) Visit(root, {}, world, hits);
}

}  // namespace engine
