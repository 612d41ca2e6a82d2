/*
 * Combines the CanvasGroups on an object and its ancestors by walking parent transforms: opacity
 * is a product remembered per build, while the two switches are ANDed afresh on each call.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"

namespace engine {
namespace {
template <class F>
void ForEachGroup(const GameObject* object, F visit) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    t->gameObject()->ForEachComponent<CanvasGroup>(visit);
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* object) {
  const Transform* t = object ? object->transform() : nullptr;
  const CanvasGroup* first = nullptr;
  for (; t && !first; t = t->parent()) first = t->gameObject()->GetComponent<CanvasGroup>();
  if (!first) return 1;
  const uint64_t build = RenderSystem::CurrentBuild();
  // Build 0 never matches, so with no build number the product is recomputed and a changed alpha
  // counts at once.
  if (build != 0 && first->alphaBuild_ == build) return first->alphaOnAndAbove_;
  // t is now the parent of the object carrying the first group.
  float a = AlphaAt(t ? t->gameObject() : nullptr);
  // Each alpha is clamped before multiplying: 2 here under a parent's 0.5 gives 0.5, not 1.
  first->gameObject()->ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
  first->alphaBuild_ = build;
  first->alphaOnAndAbove_ = a;
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
  bool yes = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { yes = yes && g.interactable; });
  return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool yes = true;
  // A null object visits no group, so the answer stays true.
  ForEachGroup(object, [&](const CanvasGroup& g) { yes = yes && g.blocksRaycasts; });
  return yes;
}

}  // namespace engine
