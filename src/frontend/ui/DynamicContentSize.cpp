#include "frontend/ui/DynamicContentSize.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

using engine::Axis;
using engine::RectTransform;

DynamicContentSize::DynamicContentSize() { OnMessage("SetSizeAndChildern", &DynamicContentSize::SetSizeAndChildern); }

void DynamicContentSize::SetSizeAndChildern() { StartCoroutine(LayOut()); }

engine::Routine DynamicContentSize::LayOut() {
  co_await engine::WaitForEndOfFrame{};
  auto* content = gameObject()->GetComponent<RectTransform>();
  std::vector<RectTransform*> children;
  for (engine::Transform* child : transform()->children())
    if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) children.push_back(rect);
  if (!content || children.empty()) co_return;

  const Axis along = isVertical ? Axis::Vertical : Axis::Horizontal;
  const Axis across = isVertical ? Axis::Horizontal : Axis::Vertical;
  content->SetSizeWithCurrentAnchors(along, 1);
  for (RectTransform* child : children) child->transform()->SetLocalScale(engine::Vector3::One());
  const engine::Rect first = children.front()->rect();
  itemSize = isVertical ? first.height : first.width;

  const float n = static_cast<float>(children.size());
  const float length = itemSpacing * (n + 1) + itemSize * n;
  content->SetSizeWithCurrentAnchors(along, length);
  const float width = isVertical ? content->rect().width : content->rect().height;
  float at = length * 0.5f - itemSpacing - itemSize * 0.5f;
  for (RectTransform* child : children) {
    child->SetSizeWithCurrentAnchors(along, itemSize);
    child->SetSizeWithCurrentAnchors(across, width);
    child->transform()->SetLocalPosition(isVertical ? engine::Vector3{0, at, 0} : engine::Vector3{at, 0, 0});
    at -= itemSpacing + itemSize;
  }
}
