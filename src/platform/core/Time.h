// Time: the run's one clock. The frame loop advances it (real, clamped frame
// times in a window; a fixed 1/60 s headless); nothing reads the wall clock.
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

  static void Advance(float unscaledSeconds);  // begin a frame; only the frame loop calls this
  static void Reset();                          // back to zero; for a new world
};

}  // namespace engine
