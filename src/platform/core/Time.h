// Time: the run's one clock. The frame loop advances it (real, clamped frame
// times in a window; a fixed 1/60 s headless); nothing reads the wall clock.
// While the application is paused (World::HoldApplicationPause) the scaled
// clock, the game's, stands still; the unscaled one runs on for whatever is
// in front of the game.
#pragma once

namespace engine {

class Time {
 public:
  static float deltaTime();          // scaled seconds of the current frame
  static float unscaledDeltaTime();  // seconds of the current frame, ignoring timeScale
  static double time();              // scaled seconds since the run began
  static double unscaledTime();      // real seconds since the run began
  static float timeScale();          // 0 pauses scaled time and every scaled wait
  static void SetTimeScale(float scale);
  static long frameCount();          // frames begun since the run began
  static bool gameClockHeld();       // the scaled clock stood still in this frame (application paused)

  // Begins a frame; only World::Step calls this. gameClockHeld: scaled time stands still.
  static void Advance(float unscaledSeconds, bool gameClockHeld);
  // Time that passed between frames while nothing needed one (an idle
  // window); no frame begins and this frame's deltas stay. Only
  // World::PassIdleTime calls this.
  static void Skip(double unscaledSeconds, bool gameClockHeld);
  static void Reset();                          // back to zero; for a new world
};

}  // namespace engine
