/*
 * Lays out the pill from its size alone: the coin takes 72% of the height at the left end, the
 * number fills the rest, and CoinBalanceLabel is given the number's text.
 */
#include "scenes/CoinPill.h"

#include "frontend/CoinBalanceLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

engine::GameObject* AddCoinPill(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 offset,
                                engine::Vector2 size) {
  engine::GameObject* pill = UiFactory::Pinned(parent, "CoinBalance", anchor, offset, size)->gameObject();
  // Plate and coin both let touches through to what lies beneath.
  UiFactory::AddImage(pill, "", RoomStyle::kPlate)->raycastTarget = false;
  const float icon = size.y * 0.72f;
  UiFactory::AddImage(UiFactory::Centred(pill->transform(), "Coin", {-size.x * 0.5f + icon * 0.5f + 6, 0}, {icon, icon})
                          ->gameObject(),
                      "Coin")
      ->raycastTarget = false;
  // At 200 x 60 the coin is 43.2 wide and ends at -50.8; the text runs from -46.8 to 94, so it is
  // 140.8 wide, centred on 23.6.
  const float left = -size.x * 0.5f + icon + 10, right = size.x * 0.5f - 6;
  engine::GameObject* number =
      UiFactory::Centred(pill->transform(), "Text", {(left + right) * 0.5f, 0}, {right - left, size.y * 0.8f})->gameObject();
  pill->AddComponent<CoinBalanceLabel>()->label =
      UiFactory::AddText(number, "0", size.y * 0.62f, engine::TextAlign::MiddleRight, RoomStyle::kWhite);
  return pill;
}
