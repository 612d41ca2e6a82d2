// PopUpAnimation: the animator controller every pop-up panel plays. Trigger
// "tOpen" plays "Open" (the panel fades in while its "AnimationHolder"
// child, or the panel itself when it has none, grows to full size with a
// small overshoot) and ends by calling MenuOpened; trigger "tClose" plays
// "Close" (fade and shrink) and ends by calling MenuClosed. Until the first
// trigger the panel rests in "Idle", posed as the scene laid it out.
// A panel whose scene names the two states otherwise (the daily reward's
// "DailyRewardArrival" and "DailyRewardDeparting") gets them under those names.
// Depends on engine animation and the UI group's "alpha" property.
#pragma once
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"

class PopUpAnimation {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.25f;

  // The controller for a panel whose growing part sits at the child path
  // holderPath ("" for the panel itself).
  [[nodiscard]] static std::shared_ptr<const engine::AnimatorController> Controller(
      const std::string& holderPath, const std::string& openState = "Open", const std::string& closeState = "Close");
  // Gives panel its animator (reusing one it has) with the controller, and
  // the UI group the fade needs when it has none.
  static engine::Animator* Attach(engine::GameObject* panel, const std::string& openState = "Open",
                                  const std::string& closeState = "Close");
};
