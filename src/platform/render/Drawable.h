// Drawable: a component that shows something. The render system walks the
// active objects in hierarchy order and asks each enabled Drawable to
// append its items; it fills in the hierarchy order and clips to every
// enabled ClipProvider above (UI masks, nested ones intersect), then sorts.
#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"

namespace engine {

class Drawable : public Component {
 public:
  bool enabled = true;
  virtual void AppendDrawItems(DrawList& list) const = 0;
};

// Limits what its descendants show to a world rectangle (a UI mask).
class ClipProvider : public Component {
 public:
  bool enabled = true;
  [[nodiscard]] virtual WorldRect ClipRect() const = 0;
};

}  // namespace engine
