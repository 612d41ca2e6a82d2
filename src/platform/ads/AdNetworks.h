// AdNetworks: which ad networks the game talks to. The app installs them
// once at start-up (the local test networks on the desktop, in the mode the
// command line asks for); tests install their own. Asked before anything
// was installed, it installs the local test networks in fill mode.
#pragma once
#include <memory>

#include "platform/ads/PrimaryAdNetwork.h"
#include "platform/ads/TestAdMode.h"
#include "platform/ads/VideoAdNetwork.h"

namespace engine::ads {

class AdNetworks {
 public:
  static void Install(std::shared_ptr<PrimaryAdNetwork> primary, std::shared_ptr<VideoAdNetwork> video);
  static void InstallTestNetworks(TestAdMode mode);  // a TestAdNetwork and a TestAdNetworkVideo
  static void Uninstall();                           // forget both (tests)
  [[nodiscard]] static std::shared_ptr<PrimaryAdNetwork> Primary();
  [[nodiscard]] static std::shared_ptr<VideoAdNetwork> Video();
};

}  // namespace engine::ads
