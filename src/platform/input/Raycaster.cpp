/*
 * Merges the UI hits and 2D colliders under one screen point into a single list sorted front to
 * back. The point is projected once, to world z 0, and given to both the registered UI walk and
 * the physics query. Each hit travels in a Candidate with the extra sort values, which are dropped
 * on return. Without a current World the list is empty.
 */
#include "platform/input/Raycaster.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/CameraView.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

struct Candidate {
  RaycastResult hit;
  float z = 0;
  int64_t index = 0;  // hierarchy rank within its kind
};

int LayerOf(const Renderer& r) {
  // An id outside the SortingLayers stack sorts as layer 0, like an object with no Renderer.
  return r.sortingLayerID >= 0 && r.sortingLayerID < SortingLayers::Count() ? r.sortingLayerID : 0;
}

bool FrontFirst(const Candidate& a, const Candidate& b) {
  if (a.hit.sortingLayer != b.hit.sortingLayer) return a.hit.sortingLayer > b.hit.sortingLayer;
  if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
  if (a.hit.ui != b.hit.ui) return a.hit.ui;
  // Both hits are of the same kind from here on, so z, filled in for colliders only, and index are
  // never compared across kinds.
  if (!a.hit.ui && a.z != b.z) return a.z < b.z;
  return a.index > b.index;
}

Raycaster::UiRaycast uiRaycast = nullptr;

}  // namespace

void Raycaster::SetUiRaycast(UiRaycast walk) { uiRaycast = walk; }

std::vector<RaycastResult> Raycaster::RaycastAll(Vector2 screenPx) {
  std::vector<RaycastResult> out;
  if (!World::HasCurrent()) return out;
  const Vector2 point = CameraView::current().ScreenToWorldPoint(screenPx, 0).xy();
  std::vector<Candidate> candidates;
  if (uiRaycast) {
    std::vector<RaycastResult> uiHits;
    uiRaycast(point, uiHits);
    for (size_t i = 0; i < uiHits.size(); ++i) {
      Candidate c;
      c.hit = uiHits[i];
      // The rank restarts at 0 for each kind. A higher one sorts first, so UI hits 0 and 1 with
      // equal keys come out as 1, 0.
      c.index = static_cast<int64_t>(i);
      candidates.push_back(c);
    }
  }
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
