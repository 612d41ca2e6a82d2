// RoomAnimations: the animator controllers of the room's HUD, tools and
// tutorial pointer, as small tables of states, keys and transition rows
// (the pop-ups bring their own, PopUpAnimation). Each controller answers
// the parameters the room's behaviours set:
//   TaskCounter  triggers "tTaskCompleted" (a pulse), "tAllTasksCompleted" (a longer cheer)
//   TimeBlink    bool "bTimerBlink" (the time display throbs while it is set)
//   MoreOptions  triggers "tShow" / "tHide" (the menu row unfolds and folds sideways)
//   Pointer      triggers "tStart" (tap), "tDrag" (hold), "tRelease", "tFadeOut"; the
//                hand art is the child "Hand", so the tutorial may mirror the pointer itself
//   ToolClean    triggers "tDusterClean", "tLeftRightClean", "tUpDownClean" on a tool's
//                art, each playing once for kToolCleanSeconds and going back to rest
// Controllers are made once and shared. Depends on engine animation.
#pragma once
#include <memory>

#include "platform/anim/AnimatorController.h"

class RoomAnimations {
 public:
  RoomAnimations() = delete;

  static constexpr float kToolCleanSeconds = 0.8f;  // how long a tool wipes before it flies home

  [[nodiscard]] static std::shared_ptr<const engine::AnimatorController> TaskCounter();
  [[nodiscard]] static std::shared_ptr<const engine::AnimatorController> TimeBlink();
  [[nodiscard]] static std::shared_ptr<const engine::AnimatorController> MoreOptions();
  [[nodiscard]] static std::shared_ptr<const engine::AnimatorController> Pointer();
  [[nodiscard]] static std::shared_ptr<const engine::AnimatorController> ToolClean();
};
