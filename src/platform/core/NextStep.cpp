#include "platform/core/NextStep.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace engine {

NextStep NextStep::EveryGameFrame() { return AtGameTime(Time::time()); }

NextStep NextStep::Earliest(const NextStep& other) const {
  return {std::min(realtime_, other.realtime_), std::min(gameTime_, other.gameTime_)};
}

std::optional<double> NextStep::SecondsFromNow() const {
  if (now()) return 0.0;
  double seconds = realtime_ == kNever ? kNever : realtime_ - Time::unscaledTime();
  // Scaled seconds pass at the time scale, and not at all while the game's
  // clock is held.
  const double rate = Time::gameClockHeld() ? 0.0 : Time::timeScale();
  if (gameTime_ != kNever && rate > 0) seconds = std::min(seconds, (gameTime_ - Time::time()) / rate);
  if (seconds == kNever) return std::nullopt;
  return std::max(0.0, seconds);
}

}  // namespace engine
