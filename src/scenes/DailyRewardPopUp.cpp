// AddDailyRewardPopUp: the six-day reward pop-up "DailyReward" (see
// HomePopUps.h): a row of six day cards ("Day1".."Day6", each with its plate
// "Image", dimmed until DailyRewards marks the day), the "DayOne" ribbon on
// the first card for a streak that starts again, the coin counter and the
// Collect button, and beside the pop-up the object "DailyRewards" with its
// behaviour. The marked day's card, and the ribbon, pulse ("DailyRewardDay").
#include <memory>
#include <string>

#include "frontend/DailyRewards.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HomePopUps.h"
#include "scenes/PopUpFrame.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kBody{1000, 560};
constexpr Vector2 kCard{140, 176};
constexpr float kCardGap = 16;
constexpr float kCardBorder = 5;
constexpr float kCardsY = 30;
constexpr engine::Color kCardPlate{0.48f, 0.3f, 0.75f, 1};
constexpr engine::Color kCardFaded{1, 1, 1, 0.45f};  // DailyRewards turns the marked day's full white

// The marked card, or the ribbon, pulses gently for as long as the pop-up is up.
std::shared_ptr<const engine::AnimatorController> DayMarker() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    engine::AnimationClip pulse;
    pulse.name = "DayPulse";
    pulse.curves = {
        engine::AnimationCurve{"", "scale", {{0, 1}, {0.45f, 1.1f}, {0.9f, 1}, {1.4f, 1}}},
        engine::AnimationCurve{"", "alpha", {{0, 1}}},
    };
    engine::AnimatorControllerDef def;
    def.name = "DailyRewardDay";
    def.states = {{"Rest", {}, 1, false}, {DailyRewards::kDay, pulse, 1, true}};
    return engine::AnimatorController::Make(std::move(def));
  }();
  return controller;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 offset,
                    Vector2 size, float fontSize, engine::Color color = RoomStyle::kInk) {
  GameObject* object = UiFactory::Centred(parent, name, offset, size)->gameObject();
  return UiFactory::AddText(object, text, fontSize, engine::TextAlign::MiddleCenter, color);
}

void DayCard(engine::Transform* row, int day, float x) {
  GameObject* card = UiFactory::Centred(row, "Day" + std::to_string(day), {x, 0}, kCard)->gameObject();
  card->AddComponent<engine::CanvasGroup>();
  UiFactory::AddImage(UiFactory::Stretched(card->transform(), "Back")->gameObject(), "", kCardPlate)->raycastTarget =
      false;
  engine::RectTransform* plate = UiFactory::Stretched(card->transform(), "Image");
  plate->SetOffsetMin({kCardBorder, kCardBorder});  // the purple back frames it
  plate->SetOffsetMax({-kCardBorder, -kCardBorder});
  UiFactory::AddImage(plate->gameObject(), "", kCardFaded)->raycastTarget = false;
  Label(card->transform(), "Title", "Day " + std::to_string(day), {0, 62}, {120, 40}, 30);
  const bool last = day == 6;
  GameObject* icon = UiFactory::Centred(card->transform(), "Icon", {0, 4}, {72, 72})->gameObject();
  UiFactory::AddImage(icon, last ? "Gift" : "Coin")->raycastTarget = false;
  Label(card->transform(), "Amount", std::to_string(DailyRewards::DailyRewardAmount[static_cast<size_t>(day)]),
        {0, -60}, {120, 38}, 30);
  card->AddComponent<engine::Animator>()->SetController(DayMarker());
}

void DayOneRibbon(engine::Transform* row, float x) {
  GameObject* ribbon = UiFactory::Centred(row, "DayOne", {x, -kCard.y * 0.5f - 6}, {kCard.x + 24, 40})->gameObject();
  ribbon->AddComponent<engine::CanvasGroup>()->alpha = 0;  // shows only when the streak starts again
  UiFactory::AddImage(ribbon, "", RoomStyle::kLeave)->raycastTarget = false;
  GameObject* text = UiFactory::Stretched(ribbon->transform(), "Text")->gameObject();
  UiFactory::AddText(text, "New streak!", 24);
  ribbon->AddComponent<engine::Animator>()->SetController(DayMarker());
}

}  // namespace

GameObject* AddDailyRewardPopUp(GameObject& canvas) {
  engine::BuildScope build;  // DailyRewards wakes once it is wired
  engine::Transform* popUps = PopUpFrame::PopUpsOf(canvas);
  const PopUpFrame frame = PopUpFrame::Make(popUps, "DailyReward", kBody, "Daily reward");
  engine::Transform* body = frame.body->transform();
  Label(body, "TextMessage", "Come back every day for a bigger reward!", {0, kBody.y * 0.5f - 125}, {900, 44}, 32);

  engine::Transform* row = UiFactory::Centred(body, "Days", {0, kCardsY}, {kBody.x - 40, kCard.y})->transform();
  const float pitch = kCard.x + kCardGap;
  for (int day = 1; day <= 6; ++day) DayCard(row, day, (static_cast<float>(day) - 3.5f) * pitch);
  DayOneRibbon(row, -2.5f * pitch);

  GameObject* coins = UiFactory::Centred(body, "CoinsHolder", {0, -118}, {280, 72})->gameObject();
  UiFactory::AddImage(coins, "", RoomStyle::kPlate)->raycastTarget = false;
  engine::Transform* coinsHolder = UiFactory::Stretched(coins->transform(), "AnimationHolder")->transform();
  UiFactory::AddImage(UiFactory::Centred(coinsHolder, "Icon", {-95, 0}, {56, 56})->gameObject(), "Coin")
      ->raycastTarget = false;
  GameObject* count = UiFactory::Centred(coinsHolder, "Text", {30, 0}, {180, 56})->gameObject();
  UiFactory::AddText(count, "0", 44, engine::TextAlign::MiddleCenter, RoomStyle::kWhite);

  GameObject* behaviour = GameObject::Create("DailyRewards", popUps);
  auto* rewards = behaviour->AddComponent<DailyRewards>();
  rewards->dailyReward = frame.panel;
  UiFactory::CaptionButton(body, "btnCollect", "Collect", {0, -kBody.y * 0.5f + 62}, {260, 72}, RoomStyle::kGo,
                           behaviour, "btnCollectClick");

  frame.Finish(DailyRewards::kArrival, DailyRewards::kDeparting);
  return frame.panel;
}
