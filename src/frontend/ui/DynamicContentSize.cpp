/*
 * Keeps a list panel's length and its children's places in step with the object tree. OnEnable,
 * the end-of-frame coroutine and LateUpdate all lead to LayOut, which records the entries it finds
 * in laidOut_, then measures, sizes and places them. LateUpdate compares that record with the
 * present children, but just when the structure version differs from structureSeen_, so an
 * unchanged tree costs one comparison.
 */
#include "frontend/ui/DynamicContentSize.h"

#include "platform/core/GameObject.h"
#include "platform/core/StructureVersion.h"
#include "platform/ui/RectTransform.h"

using engine::Axis;
using engine::GameObject;
using engine::RectTransform;

DynamicContentSize::DynamicContentSize() { OnMessage("SetSizeAndChildern", &DynamicContentSize::SetSizeAndChildern); }

void DynamicContentSize::SetSizeAndChildern() { StartCoroutine(LayOutAtEndOfFrame()); }

// At once rather than at the end of the frame: the entries that arrived
// while the panel was closed already have their size, and the panel is
// drawn this frame.
void DynamicContentSize::OnEnable() { LayOut(); }

void DynamicContentSize::LateUpdate() {
  if (structureSeen_ == engine::StructureVersion::current()) return;
  if (EntriesChanged()) LayOut();
  // After the layout: remembering the entries may itself add to the tree.
  structureSeen_ = engine::StructureVersion::current();
}

// Asks for updates while the current version is unseen; LateUpdate records it, and the component
// then sleeps until an event.
engine::NextStep DynamicContentSize::NextUpdateDue() const {
  return structureSeen_ == engine::StructureVersion::current() ? engine::NextStep::UntilEvent() : engine::NextStep::Now();
}

engine::Routine DynamicContentSize::LayOutAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  LayOut();
}

std::vector<GameObject*> DynamicContentSize::Entries() const {
  std::vector<GameObject*> entries;
  for (engine::Transform* child : transform()->children()) {
    GameObject* object = child->gameObject();
    // One being destroyed is still a child until the frame ends.
    if (!object->IsDestroyed() && object->GetComponent<RectTransform>()) entries.push_back(object);
  }
  return entries;
}

bool DynamicContentSize::EntriesChanged() const {
  const std::vector<GameObject*> entries = Entries();
  if (entries.size() != laidOut_.size()) return true;
  for (size_t i = 0; i < entries.size(); ++i)
    if (laidOut_[i].get() != entries[i]) return true;
  return false;
}

void DynamicContentSize::LayOut() {
  auto* content = gameObject()->GetComponent<RectTransform>();
  const std::vector<GameObject*> entries = Entries();
  // Recorded before the early return, so an empty panel, or one without a rect, does not count as
  // changed again at the next tree change.
  laidOut_.clear();
  for (GameObject* entry : entries) laidOut_.emplace_back(entry);
  if (!content || entries.empty()) return;

  std::vector<RectTransform*> children;
  for (GameObject* entry : entries) children.push_back(entry->GetComponent<RectTransform>());
  const Axis along = isVertical ? Axis::Vertical : Axis::Horizontal;
  const Axis across = isVertical ? Axis::Horizontal : Axis::Vertical;
  // The first entry is measured with the panel at length 1, not at the length the last layout
  // left, which matters if its anchors stretch with the panel.
  content->SetSizeWithCurrentAnchors(along, 1);
  for (RectTransform* child : children) child->transform()->SetLocalScale(engine::Vector3::One());
  const engine::Rect first = children.front()->rect();
  itemSize = isVertical ? first.height : first.width;

  const float n = static_cast<float>(children.size());
  const float length = itemSpacing * (n + 1) + itemSize * n;
  content->SetSizeWithCurrentAnchors(along, length);
  const engine::Rect panel = content->rect();
  const float width = isVertical ? panel.width : panel.height;
  const engine::Vector2 centre = panel.center();
  // Three entries of 100 with spacing 10 make a length of 10 * 4 + 100 * 3 = 340. The first centre
  // lies at 170 - 10 - 50 = 110 from the middle, the next at 0 and -110.
  float at = length * 0.5f - itemSpacing - itemSize * 0.5f;
  for (RectTransform* child : children) {
    child->SetSizeWithCurrentAnchors(along, itemSize);
    child->SetSizeWithCurrentAnchors(across, width);
    child->transform()->SetLocalPosition(isVertical ? engine::Vector3{centre.x, centre.y + at, 0}
                                                    : engine::Vector3{centre.x + at, centre.y, 0});
    at -= itemSpacing + itemSize;
  }
}
