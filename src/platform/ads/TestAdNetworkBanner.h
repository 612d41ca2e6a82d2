// TestAdNetworkBanner: the local test network's banner: a strip across the
// top of the screen marked "Test ad". Load answers OnAdLoaded (or
// OnAdFailedToLoad in nofill mode); a loaded banner stays loaded, and Show
// puts the strip up once it is. A
// tap on it raises OnAdOpening, OnAdLeavingApplication and OnAdClosed, as a
// real banner's click would, and opens nothing.
#pragma once
#include "platform/ads/BannerView.h"
#include "platform/ads/TestAdLoad.h"
#include "platform/ads/TestAdMode.h"
#include "platform/ads/TestAdNetworkCreative.h"

namespace engine::ads {

class TestAdNetworkBanner : public BannerView, public TestAdNetworkCreative {
 public:
  explicit TestAdNetworkBanner(TestAdMode mode) : load_(mode) {}
  ~TestAdNetworkBanner() override;

  void LoadAd(const AdRequest& request) override;
  void Show() override;
  [[nodiscard]] bool visible() const { return load_.loaded() && shown_; }

  [[nodiscard]] std::string Title() const override { return "Test ad: banner"; }
  [[nodiscard]] float SecondsLeft() const override { return 0; }
  [[nodiscard]] bool CanSkip() const override { return false; }
  [[nodiscard]] bool CanClose() const override { return false; }
  void PressSkip() override {}
  void PressClose() override {}
  void PressAd() override;

 private:
  void Refresh();

  TestAdLoad load_;
  bool shown_ = false;
};

}  // namespace engine::ads
