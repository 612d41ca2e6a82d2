// InterstitialAd: the primary network's full-screen advert. Made by
// PrimaryAdNetwork::CreateInterstitial; one load, one show: a shown advert
// must be replaced by a new one. Events arrive on the main thread.
#pragma once
#include "platform/ads/AdLifecycleEvents.h"
#include "platform/ads/AdTypes.h"

namespace engine::ads {

class InterstitialAd : public AdLifecycleEvents {
 public:
  virtual ~InterstitialAd() = default;

  virtual void LoadAd(const AdRequest& request) = 0;  // answered by OnAdLoaded or OnAdFailedToLoad
  [[nodiscard]] virtual bool IsLoaded() const = 0;    // loaded and not shown yet
  virtual void Show() = 0;                            // nothing unless loaded
};

}  // namespace engine::ads
