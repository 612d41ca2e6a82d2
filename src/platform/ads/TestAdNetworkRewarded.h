// TestAdNetworkRewarded: the local test network's rewarded video for the
// primary network. Its events, in order:
//   load:  OnAdLoaded, or OnAdFailedToLoad("No fill") in nofill mode
//   show:  OnAdOpening, OnAdStarted, then either
//          OnAdRewarded (countdown over) ... OnAdClosed (close pressed), or
//          OnAdClosed alone (skip pressed, or skip mode)
// The video leaves the screen after OnAdClosed. A shown video is spent
// until loaded again. Every event is queued and raised on the main thread.
#pragma once
#include <string>

#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/TestAdLoad.h"
#include "platform/ads/TestAdNetworkPlayback.h"

namespace engine::ads {

class TestAdNetworkRewarded : public RewardBasedVideoAd, public TestAdNetworkPlayback {
 public:
  explicit TestAdNetworkRewarded(TestAdMode mode) : TestAdNetworkPlayback(mode), load_(mode) {}
  ~TestAdNetworkRewarded() override;

  void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
  [[nodiscard]] bool IsLoaded() const override { return load_.loaded(); }
  void Show() override;

  [[nodiscard]] std::string Title() const override { return "Test ad: rewarded video"; }
  void PressAd() override;

 private:
  void OnWatched() override;
  void OnEnded(bool watched) override;

  TestAdLoad load_;
};

}  // namespace engine::ads
