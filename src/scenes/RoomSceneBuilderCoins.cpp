// RoomSceneBuilder, the coins: the balance at the top of the tool column,
// right under the pause button (the top bar's middle stays free for the
// banner, its ends are full), and below the tools the button that buys a
// hint for coins, which the room shows once the free hints are gone.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/RoomScene.h"
#include "scenes/CoinPill.h"
#include "scenes/RoomSceneBuilder.h"
#include "scenes/RoomSceneParts.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kTopLeft{0, 1}, kLeft{0, 0.5f};
constexpr Vector2 kBalanceSize{90, 40};
constexpr float kBalanceFromTop = 102;
constexpr Vector2 kBuyHintSize{90, 84};
constexpr float kBuyHintY = -172;  // from the middle of the left edge, under the third tool

}  // namespace

void RoomSceneBuilder::BuildCoins(Parts& parts) {
  engine::Transform* root = parts.hud->transform();
  AddCoinPill(root, kTopLeft, {kBalanceSize.x * 0.5f, -kBalanceFromTop}, kBalanceSize);

  GameObject* buy = UiFactory::Pinned(root, "btnBuyHint", kLeft, {kBuyHintSize.x * 0.5f, kBuyHintY}, kBuyHintSize)
                        ->gameObject();
  UiFactory::AddImage(buy, "", RoomStyle::kMenuPlate);  // opaque: dimming lowers the alpha
  UiFactory::AddImage(UiFactory::Centred(buy->transform(), "Icon", {0, 14}, {46, 46})->gameObject(), "Hint")
      ->raycastTarget = false;
  UiFactory::AddImage(UiFactory::Centred(buy->transform(), "Coin", {-26, -25}, {24, 24})->gameObject(), "Coin")
      ->raycastTarget = false;
  UiFactory::AddText(UiFactory::Centred(buy->transform(), "Price", {12, -25}, {52, 28})->gameObject(), "100", 24);
  parts.roomScene->btnBuyHint = UiFactory::AddButton(buy, parts.camera, "btnBuyHintClick");
  buy->SetActive(false);
}
