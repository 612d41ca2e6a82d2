// RoomScene, the hint button's look: the bulb with a badge that says what a
// press brings. The free hints left (3, 2, 1); once they are gone, a video
// badge while a hint video is on offer; no badge on a dimmed bulb when
// neither is (a press then still says why, with the "no video" message).
// Video offers come and go with the ad networks, so the look is checked
// once a second, and that check sleeps while nothing would change.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/AdsManager.h"
#include "room/RoomScene.h"
#include "state/GameData.h"

namespace {

constexpr float kCheckSeconds = 1.0f;
constexpr float kDimmed = 0.45f;  // the bulb's alpha with nothing to offer

}  // namespace

void RoomScene::StartHintButtonChecks() {
  ShowHintButton();
  InvokeRepeating("ShowHintButton", kCheckSeconds, kCheckSeconds);
}

RoomScene::HintOffer RoomScene::CurrentHintOffer() const {
  if (GameData::HintsLeft >= 1) return HintOffer::free;
  const AdsManager* ads = AdsManager::Instance();
  if (videoBonusHints < GameData::VideoHints && ads && ads->isVideoAvaiable()) return HintOffer::video;
  return HintOffer::none;
}

void RoomScene::ShowHintButton() {
  shownHintOffer_ = CurrentHintOffer();
  shownHintsLeft_ = GameData::HintsLeft;
  if (btnHintsLeft) {
    if (auto* face = btnHintsLeft->gameObject()->GetComponent<engine::Image>()) {
      face->sprite = imgHintsLeftOff;
      face->color.a = shownHintOffer_ == HintOffer::none ? kDimmed : 1;
    }
  }
  if (txtHintsLeft) txtHintsLeft->text = std::to_string(GameData::HintsLeft);
  if (!imgHintsLeft) return;
  imgHintsLeft->enabled = shownHintOffer_ != HintOffer::none;
  if (shownHintOffer_ == HintOffer::video) imgHintsLeft->sprite = hintVideoBadge;
  else if (shownHintOffer_ == HintOffer::free && shownHintsLeft_ < static_cast<int>(hintsLeft.size()))
    imgHintsLeft->sprite = hintsLeft[static_cast<size_t>(shownHintsLeft_)];
}

bool RoomScene::InvokeIsQuiet(const std::string& method) const {
  return method == "ShowHintButton" && shownHintOffer_ == CurrentHintOffer() && shownHintsLeft_ == GameData::HintsLeft;
}
