// AdEventQueue: hands ad-network events to the main thread. Ad objects post
// what they have to raise (with a delay in real seconds, so a paused game
// still sees its adverts load); a hidden object that survives scene loads
// delivers the due ones once per frame, in its Update, and keeps an idle
// window asleep only until the next one is due. Scene objects may therefore
// be touched from every handler.
//
// Every action names its owner (the ad object that posted it); an owner
// that dies cancels its actions, so nothing runs on a freed object. The
// queue belongs to the World it was first used in: when that World ends,
// its pump goes and the actions still pending go with it.
// Main thread only.
#pragma once
#include <functional>
#include <optional>

namespace engine::ads {

class AdEventQueue {
 public:
  // Runs action after delay seconds of real time; 0: at the next delivery.
  static void Post(const void* owner, std::function<void()> action, float delay = 0);
  static void Cancel(const void* owner);  // drops every pending action of owner
  // Runs the actions due now, oldest first; what they post waits for the
  // next delivery. The pump calls it; tests may too.
  static void Deliver();
  // The unscaled time the next action is due (one posted during a delivery:
  // the next frame); none while the queue is empty.
  [[nodiscard]] static std::optional<double> NextDue();
};

}  // namespace engine::ads
