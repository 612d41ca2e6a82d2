#include "platform/input/Raycaster.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/CameraView.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace engine {
namespace {

struct Candidate {
  RaycastResult hit;
  float z = 0;
  int64_t index = 0;  // hierarchy rank within its kind
};

struct UiContext {
  const Canvas* canvas = nullptr;
  bool rayBlocked = false;  // a group above lets rays through
  bool masked = false;      // a mask above does not hold the point
};

class UiWalk {
 public:
  UiWalk(Vector2 point, std::vector<Candidate>& out) : point_(point), out_(out) {}

  void Visit(const GameObject* object, UiContext ctx) {
    if (!object->activeSelf() || object->IsDestroyed()) return;
    if (const Canvas* c = object->GetComponent<Canvas>()) ctx.canvas = c;
    for (const CanvasGroup* g : object->GetComponents<CanvasGroup>())
      if (!g->blocksRaycasts) ctx.rayBlocked = true;
    for (const Mask* m : object->GetComponents<Mask>())
      if (m->enabled && !m->Contains(point_)) ctx.masked = true;
    if (ctx.canvas && !ctx.rayBlocked && !ctx.masked) {
      for (const Graphic* g : object->GetComponents<Graphic>()) {
        if (!g->IsRaycastTargetAt(point_)) continue;
        Candidate c;
        c.hit = {const_cast<GameObject*>(object), true, ctx.canvas->sortingLayerOrDefault(), ctx.canvas->sortingOrder};
        c.index = index_;
        out_.push_back(c);
      }
    }
    ++index_;
    for (const Transform* child : object->transform()->children()) Visit(child->gameObject(), ctx);
  }

 private:
  Vector2 point_;
  std::vector<Candidate>& out_;
  int64_t index_ = 0;
};

int LayerOf(const Renderer& r) {
  return r.sortingLayerID >= 0 && r.sortingLayerID < SortingLayers::Count() ? r.sortingLayerID : 0;
}

bool FrontFirst(const Candidate& a, const Candidate& b) {
  if (a.hit.sortingLayer != b.hit.sortingLayer) return a.hit.sortingLayer > b.hit.sortingLayer;
  if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
  if (a.hit.ui != b.hit.ui) return a.hit.ui;
  if (!a.hit.ui && a.z != b.z) return a.z < b.z;
  return a.index > b.index;
}

}  // namespace

std::vector<RaycastResult> Raycaster::RaycastAll(Vector2 screenPx) {
  std::vector<RaycastResult> out;
  if (!World::HasCurrent()) return out;
  const Vector2 point = CameraView::current().ScreenToWorldPoint(screenPx, 0).xy();
  std::vector<Candidate> candidates;
  UiWalk walk(point, candidates);
  for (const GameObject* root : World::Current().roots()) walk.Visit(root, {});
  const std::vector<Collider2D*> colliders = Physics2D::OverlapPointAll(point);
  for (size_t i = 0; i < colliders.size(); ++i) {
    GameObject* object = colliders[i]->gameObject();
    Candidate c;
    c.hit.gameObject = object;
    if (const auto* r = object->GetComponent<Renderer>()) {
      c.hit.sortingLayer = LayerOf(*r);
      c.hit.sortingOrder = r->sortingOrder;
    }
    c.z = object->transform()->position().z;
    c.index = static_cast<int64_t>(i);
    candidates.push_back(c);
  }
  std::stable_sort(candidates.begin(), candidates.end(), FrontFirst);
  out.reserve(candidates.size());
  for (const Candidate& c : candidates) out.push_back(c.hit);
  return out;
}

}  // namespace engine
