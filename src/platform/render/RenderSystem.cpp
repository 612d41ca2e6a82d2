/*
 * Turns the scene into a sorted DrawList in one recursive pass. BuildDrawList fills in the camera
 * values, then a single Collector visits the roots, carrying its list and running index from one
 * to the next. Clips travel down the recursion as an argument, so siblings do not affect each
 * other's, and the sort comes last, once the items are stamped.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

namespace engine {
namespace {

// nullopt means unlimited, so the result is nullopt only when both are. Spans 0..2 and 5..6 first
// give 5..2, then the empty 5..5.
std::optional<WorldRect> Intersect(const std::optional<WorldRect>& a, const std::optional<WorldRect>& b) {
  if (!a) return b;
  if (!b) return a;
  WorldRect r{std::max(a->xMin, b->xMin), std::max(a->yMin, b->yMin), std::min(a->xMax, b->xMax),
              std::min(a->yMax, b->yMax)};
  // Disjoint clips show nothing; keep the rectangle empty rather than inverted.
  r.xMax = std::max(r.xMax, r.xMin);
  r.yMax = std::max(r.yMax, r.yMin);
  return r;
}

class Collector {
 public:
  explicit Collector(DrawList& list) : list_(list) {}

  void Visit(const GameObject* object, const std::optional<WorldRect>& inheritedClip) {
    // Returning here also skips the children, so an inactive object hides its whole subtree.
    if (!object->activeSelf() || object->IsDestroyed()) return;
    for (const auto& component : object->components()) {
      const auto* drawable = std::as_const(*component).As<Drawable>();
      if (!drawable || !drawable->enabled) continue;
      const size_t first = list_.items.size();
      drawable->AppendDrawItems(list_);
      // A drawable may append several items or none; those from first on are its own and share one
      // index.
      for (size_t i = first; i < list_.items.size(); ++i) {
        DrawItem& item = list_.items[i];
        item.hierarchy = walkIndex_;
        item.clip = Intersect(item.clip, inheritedClip);
      }
      ++walkIndex_;
    }
    // A clip limits the descendants only: a mask's own picture is its shape.
    std::optional<WorldRect> childClip = inheritedClip;
    for (const auto& component : object->components()) {
      const auto* clip = std::as_const(*component).As<ClipProvider>();
      if (clip && clip->enabled) childClip = Intersect(childClip, clip->ClipRect());
    }
    for (const Transform* child : object->transform()->children()) Visit(child->gameObject(), childClip);
  }

 private:
  DrawList& list_;
  int64_t walkIndex_ = 0;
};

}  // namespace

DrawList RenderSystem::BuildDrawList(const World& world) {
  DrawList list;
  if (const Camera* camera = Camera::main()) {
    list.cameraPosition = camera->transform()->position().xy();
    list.viewHeight = camera->viewHeight > 0 ? camera->viewHeight : 10.0f;
    list.clearColor = camera->backgroundColor;
  }
  // Set before the walk, so that CurrentBuild is non-zero while drawables append their items.
  currentBuild_ = ++builds_;
  Collector collector(list);
  for (const GameObject* root : world.roots()) collector.Visit(root, std::nullopt);
  currentBuild_ = 0;
  list.Sort();
  return list;
}

}  // namespace engine
