// Graphic: what Image and Text share. A graphic draws inside its object's
// RectTransform rect, at the sorting layer and order of the canvas above it
// (nothing draws or takes raycasts outside a canvas), with its colour
// multiplied by a tint (a Button's pressed or disabled look) and its alpha
// by the CanvasGroups above it. A negative scale mirrors it.
//
// As a raycast target it answers "is this world point inside my rect" when
// it is enabled, raycastTarget is on and it is on an active object; groups
// and masks above it are the raycaster's business (input/Raycaster).
#pragma once
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas;

class Graphic : public Drawable {
 public:
  Color color;
  bool raycastTarget = true;

  [[nodiscard]] RectTransform* rectTransform() const;  // null on an object without one
  [[nodiscard]] Canvas* canvas() const;                // the canvas that draws this, or null
  [[nodiscard]] bool IsRaycastTargetAt(Vector2 world) const;
  void SetTint(Color tint) { tint_ = tint; }
  [[nodiscard]] Color tint() const { return tint_; }

 protected:
  [[nodiscard]] Color DrawColor() const;  // colour x tint, alpha x group alpha
  // Fills the placement and sort key of an item covering `local` (a rect in
  // the object's local units); false when there is nothing to draw into.
  [[nodiscard]] bool Place(DrawItem& item, const Rect& local) const;

 private:
  Color tint_ = Color::White();
};

}  // namespace engine
