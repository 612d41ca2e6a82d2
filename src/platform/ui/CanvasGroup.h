// CanvasGroup: one switch panel for a UI subtree. alpha multiplies the
// opacity of every graphic on and below its object; interactable false
// makes every Button below unpressable; blocksRaycasts false makes every
// graphic below invisible to pointer raycasts, so touches fall through to
// what lies behind. Groups nest: the effects multiply.
//
// A group is not a raycast target itself: its graphics are. The input
// blocker is therefore a full-screen Image (any colour, even clear) under a
// group: with blocksRaycasts on it is the front-most hit and swallows the
// touch; with it off the touch reaches what is behind.
#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;  // 0..1; values outside are clamped when used
  bool interactable = true;
  bool blocksRaycasts = true;

  [[nodiscard]] static float AlphaAt(const GameObject* object);          // product over the groups on and above
  [[nodiscard]] static bool InteractableAt(const GameObject* object);    // no group on or above says no
  [[nodiscard]] static bool BlocksRaycastsAt(const GameObject* object);  // no group on or above lets rays through

 private:
  // Every graphic under a group asks for the same product while a draw
  // list is built; the first group on an object remembers it for that build.
  mutable uint64_t alphaBuild_ = 0;
  mutable float alphaOnAndAbove_ = 1;
};

}  // namespace engine
