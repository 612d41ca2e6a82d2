// TestAdNetworkInterstitial: the local test network's interstitial: a
// full-screen "Test ad" page with a close button. Load answers OnAdLoaded
// (or OnAdFailedToLoad in nofill mode); Show raises OnAdOpening and the
// close button OnAdClosed, and the page leaves the screen after that event.
// A shown interstitial is spent: IsLoaded is false until it is loaded again.
#pragma once
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/TestAdLoad.h"
#include "platform/ads/TestAdNetworkCreative.h"

namespace engine::ads {

class TestAdNetworkInterstitial : public InterstitialAd, public TestAdNetworkCreative {
 public:
  explicit TestAdNetworkInterstitial(TestAdMode mode) : load_(mode) {}
  ~TestAdNetworkInterstitial() override;

  void LoadAd(const AdRequest& request) override;
  [[nodiscard]] bool IsLoaded() const override { return load_.loaded(); }
  void Show() override;

  [[nodiscard]] std::string Title() const override { return "Test ad: interstitial"; }
  [[nodiscard]] float SecondsLeft() const override { return 0; }
  [[nodiscard]] bool CanSkip() const override { return false; }
  [[nodiscard]] bool CanClose() const override { return showing_; }
  void PressSkip() override {}
  void PressClose() override;
  void PressAd() override;

 private:
  TestAdLoad load_;
  bool showing_ = false;
};

}  // namespace engine::ads
