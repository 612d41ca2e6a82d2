// RoomScene, coins: once the free hints are gone a hint can be bought for
// 100 coins, and the extra-time offer takes 200 coins for the minute as
// well as a video. The video stays the offer's main button and works as
// before; a purchase is the same reward without the advert. A price the
// balance does not cover is shown dimmed and refused with the error sound.
// The balance is saved at once (CoinPurse), so a kill loses nothing.
#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/CoinPurse.h"
#include "state/GameData.h"

namespace {

constexpr float kDimmed = 0.4f;  // alpha of a price the balance does not cover

void Refuse() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_Error();
}

// Dims the button's pictures and texts, not only its plate, so the price reads as out of reach.
void ShowAffordable(engine::Button* button, bool affordable) {
  if (!button) return;
  const float alpha = affordable ? 1 : kDimmed;
  for (engine::Image* image : button->gameObject()->GetComponentsInChildren<engine::Image>(true)) image->color.a = alpha;
  for (engine::Text* text : button->gameObject()->GetComponentsInChildren<engine::Text>(true)) text->color.a = alpha;
}

}  // namespace

void RoomScene::ShowCoinOffers() {
  if (btnBuyHint) {
    btnBuyHint->gameObject()->SetActive(GameData::HintsLeft == 0 && !Tutorial::bTutorial);
    ShowAffordable(btnBuyHint, CoinPurse::CanAfford(CoinPurse::kHintPrice) && !bHintActivated);
  }
  ShowAffordable(btnBuyTime, CoinPurse::CanAfford(CoinPurse::kExtraMinutePrice));
}

void RoomScene::btnBuyHintClick() {
  if (GameData::HintsLeft > 0 || Tutorial::bTutorial || bHintActivated || GameData::TimeLeft < kLeastTimeForHint)
    return;
  if (!CoinPurse::Spend(CoinPurse::kHintPrice)) {
    Refuse();
    return;
  }
  PlayClick();
  StopCoroutine("FadeInHint");
  StopCoroutine("FadeOutHint");
  bHintActivated = true;
  StartCoroutine("FadeInHint");
  ShowCoinOffers();
}

void RoomScene::btnBuyTimeClick() {
  // Only while the offer is up and no video for it is on its way.
  if (!PopUpWatchVideoForTime || MenuManager::activeMenu != PopUpWatchVideoForTime->name || !menuWatchVideoName.empty())
    return;
  if (!CoinPurse::Spend(CoinPurse::kExtraMinutePrice)) {
    Refuse();
    return;
  }
  PlayClick();
  StartCoroutine("DelayPause", DelayPause());
  GameData::TimeLeft = GameData::VideoBonusTime;
  GameData::bOutOfTime = false;
  ClosePopUp(PopUpWatchVideoForTime);
}
