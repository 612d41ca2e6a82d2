/*
 * Assembles two pop-ups from the shared frame: a vertically scrolling list and a plain message
 * box. Each adds its content to the frame's body, then its one button, then calls Finish and
 * returns the panel. They close differently: the list sends a message to a target object, the
 * message box calls the MenuManager itself.
 */
#include "scenes/FrontEndPanels.h"

#include "frontend/MenuManager.h"
#include "frontend/ui/DynamicContentSize.h"
#include "platform/input/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/FrontEndParts.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 kMoreGamesBody{860, 540};
constexpr engine::Vector2 kMessageBody{620, 380};
constexpr engine::Color kListBack{0.93f, 0.89f, 0.98f, 1};

}  // namespace

GameObject* FrontEndPanels::MoreGames(engine::Transform* popUps, GameObject* target, const std::string& closeMessage) {
  const PopUpFrame popUp = PopUpFrame::Make(popUps, "PopUpCrossPromotion", kMoreGamesBody, "More games");
  // The list gives up 60 units of width and 84 + 130 of height to the rest of the window, which
  // leaves 800 by 326.
  const engine::Vector2 listSize{kMoreGamesBody.x - 60, kMoreGamesBody.y - 84 - 130};
  GameObject* holder = UiFactory::Centred(popUp.body->transform(), "MoreAppsHolder", {0, 8}, listSize)->gameObject();
  GameObject* viewport = UiFactory::Stretched(holder->transform(), "Viewport")->gameObject();
  UiFactory::AddImage(viewport, "", kListBack);
  viewport->AddComponent<engine::Mask>();
  auto* content = UiFactory::Pinned(viewport->transform(), "Content", {0.5f, 1}, {0, -listSize.y * 0.5f}, listSize);
  // With anchor and pivot both at the top centre, position zero puts the content's top edge on the
  // viewport's, so added height extends downward.
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  content->gameObject()->AddComponent<DynamicContentSize>();  // lays out whatever entries the promotion adds
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->vertical = true;
  GameObject* empty = UiFactory::Stretched(holder->transform(), "EmptyText")->gameObject();
  UiFactory::AddText(empty, "More of our games will be listed here soon.", 34, engine::TextAlign::MiddleCenter,
                     RoomStyle::kInk, false);
  FrontEndParts::PopUpButton(popUp, "btnClose", "Close", 0, 220, RoomStyle::kCalm, target, closeMessage);
  popUp.Finish();
  return popUp.panel;
}

GameObject* FrontEndPanels::Message(engine::Transform* popUps, GameObject* canvas) {
  const PopUpFrame popUp = PopUpFrame::Make(popUps, "PopUpMessage", kMessageBody, "");
  FrontEndParts::PopUpMessage(popUp, "", {0, 20}, {kMessageBody.x - 80, 150});
  // The button's handler looks both objects up through these references at the click; without a
  // canvas or a MenuManager on it the click does nothing.
  const engine::ObjectRef manager(canvas), panel(popUp.panel);
  FrontEndParts::PopUpButton(popUp, "btnClose", "OK", 0, 200, RoomStyle::kCalm, [manager, panel] {
    GameObject* m = manager.get();
    if (auto* menus = m ? m->GetComponent<MenuManager>() : nullptr) menus->ClosePopUpMenu(panel.get());
  });
  popUp.Finish();
  return popUp.panel;
}
