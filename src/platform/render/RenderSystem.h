// RenderSystem: collects one frame's DrawList from the scene. It walks the
// active objects in hierarchy order (roots in order, depth first), asks each
// enabled Drawable to append its items, stamps them with the walk index as
// their hierarchy order, limits them to the clip of every enabled
// ClipProvider above them, takes the view and clear colour from
// Camera::main() and sorts the list. Objects destroyed this frame are not
// drawn. Reads the scene only; the backend presents the result.
#pragma once
#include "platform/core/World.h"
#include "platform/render/DrawList.h"

namespace engine {

class RenderSystem {
 public:
  [[nodiscard]] static DrawList BuildDrawList(const World& world);
};

}  // namespace engine
