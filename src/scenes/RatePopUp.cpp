// AddRatePopUp: the rate prompt "PopUpRate" (see HomePopUps.h): a question,
// five star buttons on their faded backgrounds ("StarBG1".."StarBG5", the
// lit star "Star<i>" inside each, off until chosen) and No thanks, with the
// Rate behaviour on the pop-up itself.
#include <string>

#include "frontend/Rate.h"
#include "platform/core/World.h"
#include "platform/input/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/HomePopUps.h"
#include "scenes/PopUpFrame.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kBody{760, 460};
// Star centres lie 120 units apart, so the holder of five is 600 wide and fits the 700 of the
// content.
constexpr float kStar = 100, kStarGap = 20;
constexpr engine::Color kUnlit{0.45f, 0.38f, 0.58f, 0.35f};

// The background carries the button and takes the press; the lit star is only a picture laid over
// it, shown by switching its Image on.
void StarButton(engine::Transform* holder, int stars, float x, GameObject* popUp) {
  const std::string n = std::to_string(stars);
  GameObject* background = UiFactory::Centred(holder, "StarBG" + n, {x, 0}, {kStar, kStar})->gameObject();
  UiFactory::AddImage(background, "Star", kUnlit);
  GameObject* star = UiFactory::Stretched(background->transform(), "Star" + n)->gameObject();
  auto* lit = UiFactory::AddImage(star, "Star");
  // Without this the lit star, lying on top, would catch the touch meant for the background.
  lit->raycastTarget = false;
  lit->enabled = false;
  // The click holds an ObjectRef, not the bare pointer, so a press after the pop-up is gone sends
  // nothing.
  const engine::ObjectRef receiver(popUp);
  UiFactory::AddButton(background, [receiver, stars] {
    if (GameObject* alive = receiver.get()) alive->SendMessage("RateClicked", stars);
  });
}

}  // namespace

GameObject* AddRatePopUp(GameObject& canvas) {
  engine::BuildScope build;
  const PopUpFrame frame = PopUpFrame::Make(PopUpFrame::PopUpsOf(canvas), "PopUpRate", kBody, "Enjoying the game?");
  engine::Transform* body = frame.body->transform();
  engine::Transform* content = UiFactory::Centred(body, "ContentHolder", {0, 20}, {kBody.x - 60, 240})->transform();
  GameObject* message = UiFactory::Centred(content, "TextMessage", {0, 70}, {kBody.x - 100, 80})->gameObject();
  UiFactory::AddText(message, Rate::kQuestion, 32, engine::TextAlign::MiddleCenter,
                     RoomStyle::kInk, false);
  engine::Transform* stars =
      UiFactory::Centred(content, "StarsHolder", {0, -45}, {Rate::kStars * (kStar + kStarGap), kStar})->transform();
  // Stars count from 1, and 3 is the middle one: the centres fall at x -240, -120, 0, 120 and 240.
  // The 3 is fixed, so the row is centred only while kStars is 5.
  for (int i = 1; i <= Rate::kStars; ++i)
    StarButton(stars, i, (static_cast<float>(i) - 3) * (kStar + kStarGap), frame.panel);

  UiFactory::CaptionButton(body, "btnNoThanks", "No, thanks", {0, -kBody.y * 0.5f + 62}, {240, 68}, RoomStyle::kLeave,
                           frame.panel, "NoThanks");
  // Rate must sit on the panel itself, since the stars and btnNoThanks send their messages there.
  frame.panel->AddComponent<Rate>();
  frame.Finish();
  return frame.panel;
}
