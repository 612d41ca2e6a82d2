#include "platform/ads/TestAdLoad.h"

#include <utility>

#include "platform/ads/AdEventQueue.h"

namespace engine::ads {

TestAdLoad::~TestAdLoad() { AdEventQueue::Cancel(this); }

void TestAdLoad::Request(std::function<void(bool filled)> answered) {
  if (loading_ || loaded_) return;
  loading_ = true;
  AdEventQueue::Post(this, [this, answered = std::move(answered)] {
    loading_ = false;
    loaded_ = behaviour_.fills;
    answered(loaded_);
  }, behaviour_.loadSeconds);
}

}  // namespace engine::ads
