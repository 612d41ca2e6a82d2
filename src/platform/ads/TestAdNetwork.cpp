#include "platform/ads/TestAdNetwork.h"

#include "platform/ads/TestAdNetworkBanner.h"
#include "platform/ads/TestAdNetworkInterstitial.h"
#include "platform/core/Log.h"

namespace engine::ads {

void TestAdNetwork::Initialize(const std::string& appId) {
  // Ids are the app's own settings: say what is wrong, never what they are.
  if (appId.empty()) Debug::LogWarning("TestAds: started without an app id");
  initialized_ = true;
}

std::unique_ptr<BannerView> TestAdNetwork::CreateBanner(const std::string&, AdSize, AdPosition) {
  return std::make_unique<TestAdNetworkBanner>(mode_);
}

std::unique_ptr<InterstitialAd> TestAdNetwork::CreateInterstitial(const std::string&) {
  return std::make_unique<TestAdNetworkInterstitial>(mode_);
}

}  // namespace engine::ads
