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
  if (loading_ || loaded_ || showing_) return;
  loading_ = true;
  AdEventQueue::Post(this, [this] {
    loading_ = false;
    loaded_ = behaviour_.fills;
    if (loaded_) OnAdLoaded.Raise();
    else OnAdFailedToLoad.Raise("No fill");
  }, behaviour_.loadSeconds);
}

void TestAdNetworkInterstitial::Show() {
  if (!loaded_) {
    Debug::LogWarning("TestAds: interstitial shown before it loaded; nothing shown");
    return;
  }
  loaded_ = false;
  showing_ = true;
  TestAdNetworkScreen::Present(this);
  AdEventQueue::Post(this, [this] { OnAdOpening.Raise(); });
}

void TestAdNetworkInterstitial::PressClose() {
  if (!showing_) return;
  showing_ = false;
  TestAdNetworkScreen::Dismiss(this);
  AdEventQueue::Post(this, [this] { OnAdClosed.Raise(); });
}

void TestAdNetworkInterstitial::PressAd() {
  if (showing_) AdEventQueue::Post(this, [this] { OnAdLeavingApplication.Raise(); });
}

}  // namespace engine::ads
