// TestAdNetworkVideo: the local test network standing in for the second
// network (rewarded videos only). Initialise with a non-empty game id starts
// a load; a placement is ready once it has loaded (never in nofill mode).
// Show answers through the callback, queued on the main thread: Finished
// when closed, Skipped after skip (or in skip mode), both while the video is
// still on screen, and Failed when nothing was ready. After every show the
// next video starts loading.
#pragma once
#include <functional>
#include <string>

#include "platform/ads/TestAdLoad.h"
#include "platform/ads/TestAdNetworkPlayback.h"
#include "platform/ads/VideoAdNetwork.h"

namespace engine::ads {

class TestAdNetworkVideo : public VideoAdNetwork, public TestAdNetworkPlayback {
 public:
  explicit TestAdNetworkVideo(TestAdMode mode) : TestAdNetworkPlayback(mode), load_(mode) {}
  ~TestAdNetworkVideo() override;

  void Initialize(const std::string& gameId, bool testMode) override;
  [[nodiscard]] bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) override;
  [[nodiscard]] int initializeCount() const { return initializeCount_; }  // accepted Initialize calls

  [[nodiscard]] std::string Title() const override { return "Test ad: video network"; }
  void PressAd() override {}

 private:
  void Load();
  void OnEnded(bool watched) override;

  bool initialized_ = false;
  TestAdLoad load_;
  int initializeCount_ = 0;
  std::function<void(ShowResult)> onResult_;
};

}  // namespace engine::ads
