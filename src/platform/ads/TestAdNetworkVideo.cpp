/*
 * Offers videos by placement and answers Show through its callback from the event queue.
 * Initialize opens the gate and starts the first load; Show spends a load and starts playback.
 * OnEnded queues the result and loads again for the next show.
 */
#include "platform/ads/TestAdNetworkVideo.h"

#include "platform/ads/AdEventQueue.h"
#include "platform/core/Log.h"

namespace engine::ads {

TestAdNetworkVideo::~TestAdNetworkVideo() { AdEventQueue::Cancel(this); }

void TestAdNetworkVideo::Initialize(const std::string& gameId, bool) {
  if (gameId.empty()) {
    // No game id is how the game leaves this network off, not a fault.
    Debug::Log("TestAds: the video network was started without a game id; it shows nothing");
    return;
  }
  initialized_ = true;
  ++initializeCount_;
  Load();
}

bool TestAdNetworkVideo::IsReady(const std::string& placementId) const {
  return initialized_ && load_.loaded() && !placementId.empty() && !playing();
}

void TestAdNetworkVideo::Show(const std::string& placementId, std::function<void(ShowResult)> onResult) {
  if (!onResult) onResult = [](ShowResult) {};
  if (!IsReady(placementId)) {
    AdEventQueue::Post(this, [onResult] { onResult(ShowResult::Failed); });
    return;
  }
  load_.Spend();
  onResult_ = std::move(onResult);
  BeginPlayback();
}

void TestAdNetworkVideo::Load() {
  if (!playing()) load_.Request([](bool) {});
}

void TestAdNetworkVideo::OnEnded(bool watched) {
  // The queued action carries its own copy, so a later Show may fill onResult_ before it runs.
  auto onResult = std::move(onResult_);
  onResult_ = nullptr;
  const ShowResult result = watched ? ShowResult::Finished : ShowResult::Skipped;
  AdEventQueue::Post(this, [onResult, result] { onResult(result); });
  // End clears playing_ before calling here, so the guard in Load lets this request through.
  Load();
}

}  // namespace engine::ads
