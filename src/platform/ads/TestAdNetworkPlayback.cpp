/*
 * Plays a full-screen test video against a countdown on unscaled time. BeginPlayback presents it
 * and queues the timed actions under timerKey_. An allowed skip or close then goes through End,
 * which calls the subclass and queues the dismissal last.
 */
#include "platform/ads/TestAdNetworkPlayback.h"

#include <algorithm>

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/TestAdNetworkScreen.h"
#include "platform/core/Time.h"

namespace engine::ads {

TestAdNetworkPlayback::~TestAdNetworkPlayback() {
  AdEventQueue::Cancel(&timerKey_);
  TestAdNetworkScreen::Dismiss(this);
}

float TestAdNetworkPlayback::SecondsLeft() const {
  if (!playing_) return 0;
  return static_cast<float>(std::max(0.0, end_ - Time::unscaledTime()));
}

void TestAdNetworkPlayback::BeginPlayback() {
  AdEventQueue::Cancel(&timerKey_);  // the last show's leaving, if it has not happened yet
  playing_ = true;
  watched_ = false;
  end_ = Time::unscaledTime() + kVideoSeconds;
  TestAdNetworkScreen::Present(this);
  AdEventQueue::Post(&timerKey_, [this] {
    watched_ = true;
    OnWatched();
  }, kVideoSeconds);
  if (behaviour_.autoSkipSeconds >= 0)
    AdEventQueue::Post(&timerKey_, [this] { PressSkip(); }, behaviour_.autoSkipSeconds);
}

void TestAdNetworkPlayback::PressSkip() {
  if (CanSkip()) End(false);
}

void TestAdNetworkPlayback::PressClose() {
  if (CanClose()) End(true);
}

void TestAdNetworkPlayback::End(bool watched) {
  playing_ = false;
  // After a skip at 2 seconds the watched action due at 5 would still fire and call OnWatched.
  // This must come before the dismissal is posted under the same key.
  AdEventQueue::Cancel(&timerKey_);
  OnEnded(watched);
  AdEventQueue::Post(&timerKey_, [this] { TestAdNetworkScreen::Dismiss(this); });
}

}  // namespace engine::ads
