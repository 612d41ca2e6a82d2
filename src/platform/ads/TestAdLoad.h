// TestAdLoad: how every advert of the local test network loads: one load
// at a time, answered after its mode's delay with "filled" or "no fill",
// and a filled advert waits until it is shown. The banner, the
// interstitial and both rewarded videos share it. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/TestAdMode.h"

namespace engine::ads {

class TestAdLoad {
 public:
  explicit TestAdLoad(TestAdMode mode) : behaviour_(BehaviourOf(mode)) {}
  ~TestAdLoad();  // an answer still on its way is dropped
  TestAdLoad(const TestAdLoad&) = delete;
  TestAdLoad& operator=(const TestAdLoad&) = delete;

  // Asks for an advert unless one is on its way or one waits to be shown;
  // answered(filled) runs when the answer is in.
  void Request(std::function<void(bool filled)> answered);
  // The same, answered as the SDKs do: loaded, or failed with "No fill".
  void Request(const AdEvent<>& loaded, const AdEvent<const std::string&>& failed);
  void Spend() { loaded_ = false; }  // the loaded advert went on screen
  [[nodiscard]] bool loaded() const { return loaded_; }

 private:
  TestAdBehaviour behaviour_;
  bool loading_ = false;
  bool loaded_ = false;
};

}  // namespace engine::ads
