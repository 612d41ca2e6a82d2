// AdTypes: the small value types the ad-network interfaces share. Depends on
// nothing.
#pragma once
#include <string>

namespace engine::ads {

// A load request. The game always sends the default one: no targeting, no
// test devices, no extra settings.
struct AdRequest {};

enum class AdSize { SmartBanner };  // full screen width, height chosen by the network
enum class AdPosition { Top };  // the only place the game puts its banner

// What a rewarded video pays out, as the network reports it.
struct Reward {
  std::string type;
  double amount = 0;
};

// The second network's answer to a show; the numbers are the network's own.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace engine::ads
