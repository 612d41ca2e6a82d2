// Menu: the behaviour on every pop-up panel. OpenMenu and CloseMenu set the
// panel animator's "tOpen" / "tClose" and switch the input blocker on; the
// animations end in MenuOpened / MenuClosed (animation events), which let
// input through again, and MenuClosed switches the panel off. Made with
// PopUpAnimation::Attach, a panel has the animator this needs. A panel
// without one opens and closes at once instead of leaving input blocked;
// that is logged as a warning unless the panel was built so (opensAtOnce).
//
// The blocker is the UI group "Canvas/BlockAll" (or, failing that, any
// object named "BlockAll"). Depends on engine animation and UI.
#pragma once
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/CanvasGroup.h"

class Menu : public engine::Behaviour {
 public:
  engine::Animator* _animtor = nullptr;     // the panel's own, taken when it wakes
  engine::CanvasGroup* BlockAll = nullptr;  // looked up when the panel starts
  bool opensAtOnce = false;                 // built without an animator on purpose

  Menu();
  void Awake() override;  // covers the parent exactly, takes the animator
  void Start() override;  // looks up BlockAll

  void OpenMenu();
  void CloseMenu();  // nothing when the panel is off already
  void MenuOpened();  // end of the open animation
  void MenuClosed();  // end of the close animation
  void ResetObject();  // switches the panel off
  void DisableObject(const std::string& gameObjectName);  // switches that scene object off, if on

 private:
  void SetBlocking(bool block);

  bool warnedNoAnimator_ = false;  // once per panel is enough
};
