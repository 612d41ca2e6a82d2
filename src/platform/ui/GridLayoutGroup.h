// GridLayoutGroup: lays the active children of its object out in cells of
// cellSize with spacing between them, from the upper-left corner, filling
// rows first (startAxis Horizontal) or columns first. The constraint fixes
// the column or row count; Flexible fits as many columns (or rows) as the
// rect holds. Children are driven: their anchors, size and anchored position
// are set by the layout pass, so setting them by hand has no lasting effect.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class GridLayoutGroup : public Component {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // columns or rows for the fixed constraints; 1 or more

  void ArrangeChildren();                       // the layout pass calls this
  [[nodiscard]] Vector2 PreferredSize() const;  // what holds every active child (height at the current width)

 private:
  [[nodiscard]] std::vector<RectTransform*> ActiveChildren() const;
  [[nodiscard]] int CheckedCount() const;
  mutable bool warned_ = false;
};

}  // namespace engine
