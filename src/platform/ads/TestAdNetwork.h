// TestAdNetwork: the local test network standing in for the primary ad
// network on the desktop and in tests. It makes TestAdNetworkBanner and
// TestAdNetworkInterstitial adverts and keeps one TestAdNetworkRewarded, all
// behaving as its TestAdMode says. Nothing leaves the machine; every
// creative says "Test ad".
#pragma once
#include <memory>
#include <string>

#include "platform/ads/PrimaryAdNetwork.h"
#include "platform/ads/TestAdMode.h"
#include "platform/ads/TestAdNetworkRewarded.h"

namespace engine::ads {

class TestAdNetwork : public PrimaryAdNetwork {
 public:
  explicit TestAdNetwork(TestAdMode mode) : mode_(mode), rewarded_(mode) {}

  void Initialize(const std::string& appId) override;
  [[nodiscard]] std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) override;
  [[nodiscard]] std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  [[nodiscard]] RewardBasedVideoAd& RewardBasedVideo() override { return rewarded_; }

  [[nodiscard]] bool initialized() const { return initialized_; }
  [[nodiscard]] TestAdNetworkRewarded& rewarded() { return rewarded_; }

 private:
  TestAdMode mode_;
  bool initialized_ = false;
  TestAdNetworkRewarded rewarded_;
};

}  // namespace engine::ads
