// BannerView: the primary network's banner advert. Made by
// PrimaryAdNetwork::CreateBanner; events arrive on the main thread.
#pragma once
#include "platform/ads/AdLifecycleEvents.h"
#include "platform/ads/AdTypes.h"

namespace engine::ads {

class BannerView : public AdLifecycleEvents {
 public:
  virtual ~BannerView() = default;

  virtual void LoadAd(const AdRequest& request) = 0;  // answered by OnAdLoaded or OnAdFailedToLoad
  virtual void Show() = 0;                            // visible once loaded
};

}  // namespace engine::ads
