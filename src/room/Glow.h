// Glow: the highlight image (the object "GLOW") that sits on the item the
// player works on. Items set ActiveItem when a drag or a finishing starts
// and clear it when done; after every frame's updates the glow moves to the
// item, or hides when there is none. It neither scales nor turns. It needs
// a frame only while it is not yet where that puts it.
// Depends on the engine core and UI Image. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/input/ObjectRef.h"

namespace engine {
class Image;
}  // namespace engine

class Glow : public engine::Behaviour {
 public:
  engine::Image* imgGlow = nullptr;  // the object's own image, taken at start
  engine::ObjectRef ActiveItem;      // the item followed; empty, or gone, hides the glow

  void Start() override;
  void LateUpdate() override;
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;  // while it is not where its item is
};
