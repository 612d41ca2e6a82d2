// DynamicContentSize: lays out the children of a list's content panel in
// one line, each as long as the first one along the list and as wide as the
// panel across it, with itemSpacing before, between and after them, and
// sizes the panel to hold them. A vertical list runs from the top down; a
// horizontal one starts at the right. Entries are placed about the centre
// of the panel's rect, so a panel pivoted at its top (a scrolling list)
// lays out the same as a centred one.
//
// SetSizeAndChildern does it at the end of the frame, once entries added in
// the frame have their own size. A list is often filled while its panel is
// closed, when nothing of it runs; so the sizer also lays out as it becomes
// active, and after the frame's updates whenever its children changed
// (joined, left, reordered, destroyed), before the frame is drawn.
// Depends on the engine core and UI.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/input/ObjectRef.h"

namespace engine {
class GameObject;
}  // namespace engine

class DynamicContentSize : public engine::Behaviour {
 public:
  bool isVertical = true;
  float itemSpacing = 10;
  float itemSize = 0;  // from the first child

  DynamicContentSize();
  void SetSizeAndChildern();

  void OnEnable() override;
  void LateUpdate() override;
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;  // once the object tree changed

 private:
  engine::Routine LayOutAtEndOfFrame();
  void LayOut();
  // The children that take a place: those not on their way out.
  [[nodiscard]] std::vector<engine::GameObject*> Entries() const;
  [[nodiscard]] bool EntriesChanged() const;

  // The entries of the last layout, in order; refs, since an entry that
  // left may be gone and its memory hold a newcomer.
  std::vector<engine::ObjectRef> laidOut_;
  uint64_t structureSeen_ = 0;  // the object tree's shape when laidOut_ was last compared
};
