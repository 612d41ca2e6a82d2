/*
 * Turns a request into a delayed answer on the event queue, with two flags that block overlapping
 * loads.
 */
#include "platform/ads/TestAdLoad.h"

#include <utility>

#include "platform/ads/AdEventQueue.h"

namespace engine::ads {

TestAdLoad::~TestAdLoad() { AdEventQueue::Cancel(this); }

void TestAdLoad::Request(std::function<void(bool filled)> answered) {
  if (loading_ || loaded_) return;
  loading_ = true;
  AdEventQueue::Post(this, [this, answered = std::move(answered)] {
    // Both flags are settled before answered runs, so a handler told "no fill" can request again
    // at once.
    loading_ = false;
    loaded_ = behaviour_.fills;
    answered(loaded_);
  }, behaviour_.loadSeconds);
}

void TestAdLoad::Request(const AdEvent<>& loaded, const AdEvent<const std::string&>& failed) {
  // The events are captured by reference and must outlive the pending answer.
  Request([&loaded, &failed](bool filled) {
    if (filled) loaded.Raise();
    else failed.Raise("No fill");
  });
}

}  // namespace engine::ads
