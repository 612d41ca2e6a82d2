/*
 * Turns playback and presses into advert events queued under this object. Show spends the load and
 * starts the base class's countdown, which calls back through OnWatched and OnEnded. The
 * destructor cancels what is still queued, since the actions capture this.
 */
#include "platform/ads/TestAdNetworkRewarded.h"

#include "platform/ads/AdEventQueue.h"
#include "platform/core/Log.h"

namespace engine::ads {

TestAdNetworkRewarded::~TestAdNetworkRewarded() { AdEventQueue::Cancel(this); }

void TestAdNetworkRewarded::LoadAd(const AdRequest&, const std::string& adUnitId) {
  if (adUnitId.empty()) {
    AdEventQueue::Post(this, [this] { OnAdFailedToLoad.Raise("Invalid request: no ad unit id"); });
    return;
  }
  if (!playing()) load_.Request(OnAdLoaded, OnAdFailedToLoad);
}

void TestAdNetworkRewarded::Show() {
  if (!load_.loaded()) {
    Debug::LogWarning("TestAds: rewarded video shown before it loaded; nothing shown");
    return;
  }
  load_.Spend();
  BeginPlayback();
  AdEventQueue::Post(this, [this] { OnAdOpening.Raise(); });
  AdEventQueue::Post(this, [this] { OnAdStarted.Raise(); });
}

void TestAdNetworkRewarded::PressAd() {
  if (playing()) AdEventQueue::Post(this, [this] { OnAdLeavingApplication.Raise(); });
}

void TestAdNetworkRewarded::OnWatched() {
  // Queued under this rather than the base's timer key, so the cancel in End cannot drop an earned
  // reward.
  AdEventQueue::Post(this, [this] { OnAdRewarded.Raise(Reward{"coins", 1.0}); });
}

void TestAdNetworkRewarded::OnEnded(bool) {
  AdEventQueue::Post(this, [this] { OnAdClosed.Raise(); });
}

}  // namespace engine::ads
