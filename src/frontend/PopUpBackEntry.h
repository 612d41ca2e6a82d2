// PopUpBackEntry: for a pop-up that something other than the menu manager
// shows by switching it on (the cross-promotion window). When it comes on it
// adds its close entry to the back-key stack, as MenuManager.ShowPopUpMenu
// does for the pop-ups it opens, so the back key closes it like any other.
// Depends on EscapeButtonManager.
#pragma once
#include "platform/core/Behaviour.h"

class PopUpBackEntry : public engine::Behaviour {
 public:
  void OnEnable() override;
};
