// RenderSystem: collects one frame's DrawList from the scene. It walks the
// active objects in hierarchy order (roots in order, depth first), asks each
// enabled Drawable to append its items, stamps them with the walk index as
// their hierarchy order, limits them to the clip of every enabled
// ClipProvider above them, takes the view and clear colour from
// Camera::main() and sorts the list. Objects destroyed this frame are not
// drawn. Reads the scene only; the backend presents the result.
#pragma once
#include <cstdint>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"

namespace engine {

class RenderSystem {
 public:
  [[nodiscard]] static DrawList BuildDrawList(const World& world);
  // Which build is running now (counting from 1), 0 between builds. No
  // game code runs while a list is built, so what a build reads of the
  // scene stays put until it ends: it may be remembered for that build.
  [[nodiscard]] static uint64_t CurrentBuild() { return currentBuild_; }

 private:
  static inline uint64_t builds_ = 0, currentBuild_ = 0;
};

}  // namespace engine
