// BannerView: the primary network's banner advert. Made by
// PrimaryAdNetwork::CreateBanner; events arrive on the main thread.
#pragma once
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace engine::ads {

class BannerView {
 public:
  virtual ~BannerView() = default;

  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;  // the network's message
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

  virtual void LoadAd(const AdRequest& request) = 0;  // answered by OnAdLoaded or OnAdFailedToLoad
  virtual void Show() = 0;                            // visible once loaded
};

}  // namespace engine::ads
