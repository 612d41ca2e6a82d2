// NextStep: when a world next needs a frame, so a window loop may sleep
// until then instead of ticking. Four answers, combined by Earliest:
//   Now()                   the next frame has work
//   AtRealtime(t)           not before unscaled time t (ad countdowns)
//   AtGameTime(t)           not before scaled time t; a game clock that
//                           stands still (time scale 0, application paused)
//                           never reaches it, so it never wakes the loop
//   UntilEvent()            nothing to do until input or the window says so
// AtGameTime(Time::time()) is "every frame the game clock moves": a scaled
// animation playing under a paused clock costs nothing.
#pragma once
#include <limits>
#include <optional>

namespace engine {

class NextStep {
 public:
  [[nodiscard]] static NextStep Now() { return {-kNever, kNever}; }
  [[nodiscard]] static NextStep UntilEvent() { return {kNever, kNever}; }
  [[nodiscard]] static NextStep AtRealtime(double unscaledTime) { return {unscaledTime, kNever}; }
  [[nodiscard]] static NextStep AtGameTime(double scaledTime) { return {kNever, scaledTime}; }
  [[nodiscard]] static NextStep EveryGameFrame();  // AtGameTime(Time::time())

  [[nodiscard]] NextStep Earliest(const NextStep& other) const;
  [[nodiscard]] bool now() const { return realtime_ == -kNever; }
  [[nodiscard]] bool untilEvent() const { return realtime_ == kNever && gameTime_ == kNever; }
  [[nodiscard]] double realtime() const { return realtime_; }  // +infinity: none
  [[nodiscard]] double gameTime() const { return gameTime_; }  // +infinity: none

  // Unscaled seconds from the clock's present moment until the step is due
  // (0: at once), or none when only an event can bring it.
  [[nodiscard]] std::optional<double> SecondsFromNow() const;

  bool operator==(const NextStep&) const = default;

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  NextStep(double realtime, double gameTime) : realtime_(realtime), gameTime_(gameTime) {}
  double realtime_;
  double gameTime_;
};

}  // namespace engine
