// RewardBasedVideoAd: the primary network's rewarded video. The network has
// exactly one (PrimaryAdNetwork::RewardBasedVideo); it is loaded, shown and
// loaded again. OnAdRewarded means the reward is earned; OnAdClosed comes
// after it, or alone when the player left early. Events arrive on the main
// thread.
#pragma once
#include <string>

#include "platform/ads/AdLifecycleEvents.h"
#include "platform/ads/AdTypes.h"

namespace engine::ads {

class RewardBasedVideoAd : public AdLifecycleEvents {
 public:
  virtual ~RewardBasedVideoAd() = default;

  AdEvent<> OnAdStarted;
  AdEvent<const Reward&> OnAdRewarded;  // before OnAdClosed

  virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
  [[nodiscard]] virtual bool IsLoaded() const = 0;  // loaded and not shown yet
  virtual void Show() = 0;                          // nothing unless loaded
};

}  // namespace engine::ads
