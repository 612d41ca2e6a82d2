/*
 * Combines load state and the shown flag into one visibility, which Refresh passes to the screen
 * whenever either changes.
 */
#include "platform/ads/TestAdNetworkBanner.h"

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/TestAdNetworkScreen.h"

namespace engine::ads {

TestAdNetworkBanner::~TestAdNetworkBanner() {
  AdEventQueue::Cancel(this);
  TestAdNetworkScreen::SetBanner(this, false);
}

void TestAdNetworkBanner::LoadAd(const AdRequest&) {
  load_.Request([this](bool filled) {
    if (!filled) {
      OnAdFailedToLoad.Raise("No fill");
      return;
    }
    // Comes before the event because a handler may free this banner.
    Refresh();
    OnAdLoaded.Raise();
  });
}

void TestAdNetworkBanner::Show() {
  // Remembered even before loading finishes; the strip then appears when the load fills.
  shown_ = true;
  Refresh();
}

void TestAdNetworkBanner::Refresh() { TestAdNetworkScreen::SetBanner(this, visible()); }

void TestAdNetworkBanner::PressAd() {
  if (!visible()) return;
  // Posted separately, so a handler that frees the banner cancels the events still queued.
  AdEventQueue::Post(this, [this] { OnAdOpening.Raise(); });
  AdEventQueue::Post(this, [this] { OnAdLeavingApplication.Raise(); });
  AdEventQueue::Post(this, [this] { OnAdClosed.Raise(); });
}

}  // namespace engine::ads
