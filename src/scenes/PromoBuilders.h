// PromoBuilders: the promotion's scene pieces, for whichever scene holds
// them. AddCrossPromoPopUp puts the cross-promotion window (frame, "new"
// badge, picture, play and OK buttons, a close button) and its
// CrossPromoController under a canvas; the window starts hidden and its
// close and OK buttons hide it again. FillMoreAppsPanel puts the more-apps
// page (a scrolling list of icon + name entries) into a "More games" pop-up
// panel and hides that scene's opening button until the list has an entry.
// Both read their download address from PromoAddresses.
// Depends on UiFactory, the promotion behaviours and the engine UI.
#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Kip::CrossPromo {
class CrossPromoController;
}  // namespace Kip::CrossPromo
class MoreAppsHandler;

struct CrossPromoPopUp {
  engine::GameObject* window = nullptr;      // inactive until the controller shows it
  engine::Button* closeButton = nullptr;     // hides the window; a scene may add its own listeners
  Kip::CrossPromo::CrossPromoController* controller = nullptr;
};

// canvas: a root canvas of the scene; the pop-up draws above its pop-ups.
CrossPromoPopUp AddCrossPromoPopUp(engine::GameObject& canvas);

// panel: a pop-up panel with "AnimationHolder/Body"; the page fills its
// list "MoreAppsHolder/Viewport/Content" when it has one (the front end's
// More games panel), else takes the place of its "ContentHolder" (the
// room's). openButton: the scene's button that opens the panel. The
// handler sits on "MoreAppsPage", an always-active sibling of the panel, so
// it runs while the panel is closed.
MoreAppsHandler* FillMoreAppsPanel(engine::GameObject& panel, engine::Button* openButton);
