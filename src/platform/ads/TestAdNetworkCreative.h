// TestAdNetworkCreative: a full-screen advert of the local test network as
// the overlay shows it and as the player (or a test) answers it. The
// overlay reads these every frame; its buttons call the Press functions.
#pragma once
#include <string>

namespace engine::ads {

class TestAdNetworkCreative {
 public:
  virtual ~TestAdNetworkCreative() = default;

  [[nodiscard]] virtual std::string Title() const = 0;   // what kind of test advert this is
  [[nodiscard]] virtual float SecondsLeft() const = 0;   // of a video's countdown; 0 when none or over
  [[nodiscard]] virtual bool CanSkip() const = 0;        // a skip button is offered
  [[nodiscard]] virtual bool CanClose() const = 0;       // a close button is offered
  virtual void PressSkip() = 0;   // ignored unless CanSkip
  virtual void PressClose() = 0;  // ignored unless CanClose
  virtual void PressAd() = 0;     // a tap on the advert itself
};

}  // namespace engine::ads
