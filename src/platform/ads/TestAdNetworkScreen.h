// TestAdNetworkScreen: what the local test network has on screen: the
// full-screen adverts being shown (the last one on top) and the banner
// strip. The test adverts report here; TestAdNetworkOverlay draws it; tests
// and the overlay's buttons press through it. Main thread only.
//
// It does what a phone's system does while a full-screen advert covers the
// game: the application is paused (World::HoldApplicationPause) from the
// first advert up to the last one gone, so the game's clock stands still,
// and the back key goes to the top advert instead of the game: it closes
// the advert once its close button shows and does nothing before.
#pragma once
#include <vector>

#include "platform/ads/TestAdNetworkCreative.h"

namespace engine::ads {

class TestAdNetworkScreen {
 public:
  static void Present(TestAdNetworkCreative* creative);  // on top of the others
  static void Dismiss(TestAdNetworkCreative* creative);  // safe when not presented
  [[nodiscard]] static TestAdNetworkCreative* Top();     // nullptr when none is up
  [[nodiscard]] static const std::vector<TestAdNetworkCreative*>& Presented();

  static void SetBanner(TestAdNetworkCreative* banner, bool visible);  // a loaded banner shows or goes
  [[nodiscard]] static TestAdNetworkCreative* Banner();  // the banner on screen; nullptr when none

  // The player's answers, given to the top advert; false when none is up.
  static bool PressSkip();
  static bool PressClose();
  static bool PressAd();
  static bool PressBack();  // true: an advert took the key
};

}  // namespace engine::ads
