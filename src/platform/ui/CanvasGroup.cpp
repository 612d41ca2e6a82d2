/*
 * Folds the groups on an object and its ancestors into one answer per question; a null object, or
 * one with no groups, gives alpha 1 and true.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {
namespace {
template <class F>
void ForEachGroup(const GameObject* object, F visit) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) visit(*g);
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* object) {
  float a = 1;
  // Clamping comes before multiplying, so alphas 2 and 0.5 give 0.5, not 1.
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
  bool yes = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { yes = yes && g.interactable; });
  return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool yes = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { yes = yes && g.blocksRaycasts; });
  return yes;
}

}  // namespace engine
