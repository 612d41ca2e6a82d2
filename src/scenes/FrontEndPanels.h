// FrontEndPanels: pop-ups that more than one front-end scene holds: the
// more games panel PopUpCrossPromotion (a scrolling list,
// "MoreAppsHolder/Viewport/Content" with a DynamicContentSize, that the
// promotion fills; until then it says so) and the generic PopUpMessage the MenuManager fills.
// Depends on FrontEndParts and the engine UI.
#pragma once
#include <string>

#include "platform/core/GameObject.h"

class FrontEndPanels {
 public:
  FrontEndPanels() = delete;

  // Its Close button sends closeMessage to target.
  static engine::GameObject* MoreGames(engine::Transform* popUps, engine::GameObject* target,
                                       const std::string& closeMessage);
  // Its OK button closes it through the MenuManager on canvas.
  static engine::GameObject* Message(engine::Transform* popUps, engine::GameObject* canvas);
};
