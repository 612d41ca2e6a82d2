// TestAdNetworkPlayback: the part the two test video adverts share: a
// full-screen video with a countdown, a skip button while it runs and a
// close button once it has run out. In skip mode the video skips itself
// shortly after it starts. Subclasses say what the countdown's end, the
// skip and the close mean on their network; the video leaves the screen
// only after the events they queue for its end, so the game comes back
// from its pause with the reward already in hand, as on a phone.
#pragma once
#include "platform/ads/TestAdMode.h"
#include "platform/ads/TestAdNetworkCreative.h"

namespace engine::ads {

class TestAdNetworkPlayback : public TestAdNetworkCreative {
 public:
  static constexpr float kVideoSeconds = 5.0f;

  ~TestAdNetworkPlayback() override;

  [[nodiscard]] float SecondsLeft() const override;
  [[nodiscard]] bool CanSkip() const override { return playing_ && !watched_; }
  [[nodiscard]] bool CanClose() const override { return playing_ && watched_; }
  void PressSkip() override;
  void PressClose() override;
  [[nodiscard]] bool playing() const { return playing_; }

 protected:
  explicit TestAdNetworkPlayback(TestAdMode mode) : behaviour_(BehaviourOf(mode)) {}
  void BeginPlayback();                    // on screen, countdown running
  virtual void OnWatched() {}              // the countdown ran out
  virtual void OnEnded(bool watched) = 0;  // closed (watched) or skipped; still on screen

 private:
  void End(bool watched);

  TestAdBehaviour behaviour_;
  bool playing_ = false;
  bool watched_ = false;
  double end_ = 0;
  char timerKey_ = 0;  // its address owns the countdown's queued actions
};

}  // namespace engine::ads
