#include "platform/ads/TestAdNetworkInterstitial.h"

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/TestAdNetworkScreen.h"
#include "platform/core/Log.h"

namespace engine::ads {

TestAdNetworkInterstitial::~TestAdNetworkInterstitial() {
  AdEventQueue::Cancel(this);
  TestAdNetworkScreen::Dismiss(this);
}

void TestAdNetworkInterstitial::LoadAd(const AdRequest&) {
  if (!showing_) load_.Request(OnAdLoaded, OnAdFailedToLoad);
}

void TestAdNetworkInterstitial::Show() {
  if (!load_.loaded()) {
    Debug::LogWarning("TestAds: interstitial shown before it loaded; nothing shown");
    return;
  }
  load_.Spend();
  showing_ = true;
  TestAdNetworkScreen::Present(this);
  AdEventQueue::Post(this, [this] { OnAdOpening.Raise(); });
}

// The page goes once the close is delivered, as a phone's game comes back
// only after the advert has said it closed.
void TestAdNetworkInterstitial::PressClose() {
  if (!showing_) return;
  showing_ = false;
  AdEventQueue::Post(this, [this] { OnAdClosed.Raise(); });
  AdEventQueue::Post(this, [this] { TestAdNetworkScreen::Dismiss(this); });
}

void TestAdNetworkInterstitial::PressAd() {
  if (showing_) AdEventQueue::Post(this, [this] { OnAdLeavingApplication.Raise(); });
}

}  // namespace engine::ads
