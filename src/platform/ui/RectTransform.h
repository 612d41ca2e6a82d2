// RectTransform: the rectangle of a UI object, next to its Transform. The
// rectangle follows the parent's rectangle through anchors (fractions of the
// parent rect), a pivot (the fraction of its own rect that its position
// pins) and an anchored position (the pivot's offset from the anchors'
// reference point), all in canvas units (1 unit = 1 pixel of the 1280 x 720
// reference screen). sizeDelta is the size beyond the anchors' span.
//
// The object's Transform localPosition is where the rectangle lands in its
// parent, written by ApplyPosition: the setters here call it at once, the
// layout pass (LayoutSystem) every frame. Game code may still move the
// Transform directly (a dragged tool): the next read or layout adopts that
// move as the new anchored position, as the engines we mimic do. A
// re-parent that keeps the world position is adopted the same way; one that
// keeps the local values keeps the anchored position.
//
// A new RectTransform sits at anchored position (0, 0) with centred anchors
// and pivot and a 100 x 100 size, whatever its Transform held before. The
// rect of a root canvas object is the whole canvas (Canvas::size()).
#pragma once
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Transform;

struct Rect {  // local units; (x, y) is the lower-left corner
  float x = 0, y = 0, width = 0, height = 0;
  [[nodiscard]] Vector2 min() const { return {x, y}; }
  [[nodiscard]] Vector2 max() const { return {x + width, y + height}; }
  [[nodiscard]] Vector2 size() const { return {width, height}; }
  [[nodiscard]] Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

enum class Axis { Horizontal, Vertical };

class RectTransform : public Component {
 public:
  [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  [[nodiscard]] Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  [[nodiscard]] Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  [[nodiscard]] Vector2 offsetMin() const;  // lower-left corner relative to the lower-left anchor
  void SetOffsetMin(Vector2 v);
  [[nodiscard]] Vector2 offsetMax() const;  // upper-right corner relative to the upper-right anchor
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);  // the rect's size on that axis becomes size

  [[nodiscard]] Rect rect() const;  // local units, the pivot at (0, 0)
  // World corners: lower-left, upper-left, upper-right, lower-right.
  [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
  [[nodiscard]] bool ContainsWorldPoint(Vector2 world) const;  // edges inside; a rect scaled to nothing holds nothing

  // The rect an object offers its children: its RectTransform's, the whole
  // canvas for a root canvas, else an empty rect at the object's origin.
  [[nodiscard]] static Rect RectOf(const GameObject* object);

  // Places the Transform from the parent rect (the layout pass calls this).
  void ApplyPosition();

 private:
  friend class GridLayoutGroup;
  friend class ContentSizeFitter;
  void Sync();  // adopt a direct move of the Transform as the anchored position
  void Relayout();  // after a change of size, anchors or pivot: place this and lay out below
  void PlaceRootCanvas();  // so world positions are right before the first layout pass
  [[nodiscard]] Vector2 AnchorReference() const;
  [[nodiscard]] Vector2 ParentSize() const;
  [[nodiscard]] bool IsRootCanvas() const;

  // What rect() gave, and the layout inputs it was computed from: any of
  // them changing (the tree, an edit anywhere, the screen) recomputes it.
  struct RectCache {
    uint64_t structure = 0, edits = 0;
    int screenWidth = 0, screenHeight = 0;
    bool operator==(const RectCache&) const = default;
  };
  [[nodiscard]] static RectCache CurrentInputs();
  [[nodiscard]] const Canvas* OwnCanvas() const;  // the Canvas on this object, looked up once per tree shape

  mutable RectCache rectInputs_;
  mutable Rect rect_;
  mutable uint64_t canvasLookedUp_ = 0;
  mutable const Canvas* canvas_ = nullptr;
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  // What ApplyPosition last wrote, to tell our own writes from direct moves.
  bool applied_ = false;
  const Transform* writtenParent_ = nullptr;
  Vector2 writtenLocal_;
  Vector2 writtenRef_;
};

}  // namespace engine
