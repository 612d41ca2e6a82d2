/*
 * Places children in cells and works out the size the whole grid needs. ArrangeChildren and
 * PreferredSize share the counting helpers but differ for Flexible: the first uses how many cells
 * fit along the start axis, the second also turns the child count into rows. Both skip inactive
 * children, so these leave no hole. The cells reach the Transforms later, when ApplyPosition runs
 * on each child.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/LayoutSystem.h"

namespace engine {
namespace {
int CeilDiv(int n, int d) { return d > 0 ? (n + d - 1) / d : n; }
// How many cells of `cell` with `gap` between them fit in `length`.
int CellsIn(float length, float cell, float gap) {
  const float step = cell + gap;
  if (step <= 0) return 1;
  // The last cell needs no gap after it, so one gap is added to the length: 320 with cells of 100
  // and gaps of 10 gives 330 / 110, so 3. The 0.001 keeps rounding from losing a cell that fits
  // exactly.
  return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / step)));
}
float Span(int cells, float cell, float gap) { return cells > 0 ? cells * cell + (cells - 1) * gap : 0; }
}  // namespace

int GridLayoutGroup::CheckedCount() const {
  if (constraintCount >= 1) return constraintCount;
  if (!warned_) Debug::LogWarning("UI: grid " + gameObject()->name + " needs a constraint count of 1 or more; using 1");
  warned_ = true;
  return 1;
}

std::vector<RectTransform*> GridLayoutGroup::ActiveChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform()->children()) {
    GameObject* child = t->gameObject();
    if (!child->activeSelf() || child->IsDestroyed()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

void GridLayoutGroup::ArrangeChildren() {
  const auto* own = gameObject()->GetComponent<RectTransform>();
  const std::vector<RectTransform*> children = ActiveChildren();
  if (!own || children.empty()) return;
  const int n = static_cast<int>(children.size());
  const Rect area = own->rect();
  int columns = 0, rows = 0;
  switch (constraint) {
    case Constraint::FixedColumnCount: columns = CheckedCount(); rows = CeilDiv(n, columns); break;
    case Constraint::FixedRowCount: rows = CheckedCount(); columns = CeilDiv(n, rows); break;
    case Constraint::Flexible:
      columns = CellsIn(area.width, cellSize.x, spacing.x);
      rows = CellsIn(area.height, cellSize.y, spacing.y);
      break;
  }
  // The start axis fills first; the other axis takes as many lines as needed.
  const int perLine = startAxis == Axis::Horizontal ? columns : rows;
  for (int i = 0; i < n; ++i) {
    const int col = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
    const int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
    RectTransform* c = children[static_cast<size_t>(i)];
    // Marks the Transform's present position as known. Otherwise the Sync in ApplyPosition would
    // take an earlier direct move for a new one and overwrite the cell position set below.
    c->Sync();
    c->anchorMin_ = {0, 1};
    c->anchorMax_ = {0, 1};
    c->sizeDelta_ = cellSize;
    const float left = col * (cellSize.x + spacing.x), top = row * (cellSize.y + spacing.y);
    // Anchored to the upper-left corner with y up, so rows go down as negative y. With 100 x 100
    // cells, gaps of 10 and a centred pivot, column 1, row 1 gives (160, -160).
    c->anchoredPosition_ = {left + cellSize.x * c->pivot_.x, -(top + cellSize.y * (1 - c->pivot_.y))};
  }
  LayoutSystem::MarkDirty();  // the children's cached rects are out of date
}

Vector2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(ActiveChildren().size());
  int columns = 0, rows = 0;
  switch (constraint) {
    case Constraint::FixedColumnCount: columns = CheckedCount(); rows = CeilDiv(n, columns); break;
    case Constraint::FixedRowCount: rows = CheckedCount(); columns = CeilDiv(n, rows); break;
    case Constraint::Flexible: {
      const auto* own = gameObject()->GetComponent<RectTransform>();
      columns = CellsIn(own ? own->rect().width : 0, cellSize.x, spacing.x);
      rows = CeilDiv(n, columns);
      break;
    }
  }
  // Unused columns take no room, and without children both counts become 0 and so does the size.
  columns = std::min(columns, n);
  rows = std::min(rows, n);
  return {Span(columns, cellSize.x, spacing.x), Span(rows, cellSize.y, spacing.y)};
}

}  // namespace engine
