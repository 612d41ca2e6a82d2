// AdLifecycleEvents: the events every primary-network advert raises, from
// its load to the player leaving it. Each advert kind adds its own on top
// (the rewarded video its start and reward). Main thread only.
#pragma once
#include <string>

#include "platform/ads/AdEvent.h"

namespace engine::ads {

struct AdLifecycleEvents {
  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;  // the network's message
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;
};

}  // namespace engine::ads
