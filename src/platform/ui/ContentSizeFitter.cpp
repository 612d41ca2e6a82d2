#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  auto* rt = gameObject()->GetComponent<RectTransform>();
  const auto* grid = gameObject()->GetComponent<GridLayoutGroup>();
  if (!rt || !grid) {
    if (!warned_) Debug::LogWarning("UI: content size fitter on " + gameObject()->name + " needs a RectTransform and a grid");
    warned_ = true;
    return;
  }
  rt->Sync();
  // Width first: a flexible grid's height depends on how many columns fit.
  // Each write drops the cached rects the next line reads.
  if (horizontalFit == FitMode::PreferredSize) {
    rt->sizeDelta_.x += grid->PreferredSize().x - rt->rect().width;
    LayoutSystem::MarkDirty();
  }
  if (verticalFit == FitMode::PreferredSize) {
    rt->sizeDelta_.y += grid->PreferredSize().y - rt->rect().height;
    LayoutSystem::MarkDirty();
  }
}

}  // namespace engine
