// AddCrossPromoPopUp: the cross-promotion window. The rim, the badge, the
// play button and its label are white, so the descriptor's colours tint
// them exactly.
#include "frontend/Menu.h"
#include "frontend/MenuManager.h"
#include "frontend/PopUpBackEntry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promo/CrossPromo/CrossPromoController.h"
#include "promo/PromoAddresses.h"
#include "scenes/PromoBuilders.h"
#include "scenes/PromoStyle.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

CrossPromoPopUp AddCrossPromoPopUp(GameObject& canvas) {
  GameObject* layer = UiFactory::NestedCanvas(canvas.transform(), "CrossPromoCanvas", "PopUp", 10);
  GameObject* window = UiFactory::Stretched(layer->transform(), "CrossPromoWindow")->gameObject();
  UiFactory::AddImage(UiFactory::Stretched(window->transform(), "Dim")->gameObject(), "", RoomStyle::kDim);

  engine::Transform* body = UiFactory::Centred(window->transform(), "Body", {0, 0}, PromoStyle::kWindow)->transform();
  // The frame is the window's coloured rim: a plate under the inset fill.
  engine::Image* frame = UiFactory::AddImage(UiFactory::Stretched(body, "Frame")->gameObject(), "");
  const Vector2 inset{PromoStyle::kWindow.x - 2 * PromoStyle::kRim, PromoStyle::kWindow.y - 2 * PromoStyle::kRim};
  UiFactory::AddImage(UiFactory::Centred(body, "Fill", {0, 0}, inset)->gameObject(), "", PromoStyle::kWindowBody);
  engine::Image* picture =
      UiFactory::AddImage(UiFactory::Centred(body, "PromoImage", {0, 45}, PromoStyle::kPicture)->gameObject(), "");
  picture->preserveAspect = true;

  const Vector2 badgeAt{PromoStyle::kWindow.x * 0.5f - 40, PromoStyle::kWindow.y * 0.5f - 40};
  GameObject* badge = UiFactory::Centred(body, "NewBadge", badgeAt, PromoStyle::kBadge)->gameObject();
  engine::Image* badgeImage = UiFactory::AddImage(badge, "PromoNewBadge");
  UiFactory::AddText(UiFactory::Centred(badge->transform(), "Text", {0, 0}, {90, 44})->gameObject(), "NEW", 34,
                     engine::TextAlign::MiddleCenter, RoomStyle::kInk);
  badge->transform()->SetLocalAngle(-12);

  const float buttonY = -PromoStyle::kWindow.y * 0.5f + 62;
  GameObject* play = UiFactory::Centred(body, "PlayBtn", {-125, buttonY}, PromoStyle::kButton)->gameObject();
  UiFactory::AddImage(play, "");
  engine::Image* playLabel =
      UiFactory::AddImage(UiFactory::Centred(play->transform(), "PlayBtnText", {0, 3}, {44, 44})->gameObject(), "PromoPlay");
  playLabel->raycastTarget = false;
  auto* playButton = play->AddComponent<engine::Button>();

  auto* okButton = UiFactory::CaptionButton(body, "OkBtn", "Get it", {125, buttonY}, PromoStyle::kButton,
                                            PromoStyle::kOkPlate, nullptr, "");
  auto* closeButton = UiFactory::IconButton(body, "btnClose", "Close", {0, 1}, {40, -40}, {52, 52}, nullptr, "");

  // The controller shows the window by switching it on; from then on it is a
  // pop-up like the others: the back key or either button closes it through
  // the scene's menu manager, which also takes its back-key entry away.
  window->AddComponent<Menu>()->opensAtOnce = true;  // the window shows at once, as the controller asks
  window->AddComponent<PopUpBackEntry>();
  window->SetActive(false);
  GameObject* menus = &canvas;
  for (engine::Button* closer : {closeButton, okButton})
    closer->onClick.AddListener([menus, window] {
      if (auto* manager = menus->GetComponent<MenuManager>())
        manager->ClosePopUpMenu(window);
      else
        window->SetActive(false);
    });

  auto* controller = layer->AddComponent<Kip::CrossPromo::CrossPromoController>();
  controller->DescriptorUrl = PromoAddresses::CrossPromoUrl();
  controller->PromoWindow = window;
  controller->OpenWindow = [menus, window] {
    if (auto* manager = menus->GetComponent<MenuManager>())
      manager->OfferPopUp(window, SelfOpening::promotion, [window] { window->SetActive(true); });
    else
      window->SetActive(true);
  };
  controller->PlayBtn = playButton;
  controller->OkBtn = okButton;
  controller->PromoImage = picture;
  controller->FrameImage = frame;
  controller->NewTextImage = badgeImage;
  controller->PlayBtnText = playLabel;
  return {window, closeButton, controller};
}
