// PrimaryAdNetwork: the ad network with banners, interstitials and rewarded
// videos, as its SDK presents itself. AdNetworks hands out the one in use.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"

namespace engine::ads {

class PrimaryAdNetwork {
 public:
  virtual ~PrimaryAdNetwork() = default;

  virtual void Initialize(const std::string& appId) = 0;
  [[nodiscard]] virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                                 AdPosition position) = 0;
  [[nodiscard]] virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  [[nodiscard]] virtual RewardBasedVideoAd& RewardBasedVideo() = 0;  // the network's single rewarded video
};

}  // namespace engine::ads
