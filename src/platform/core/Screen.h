// Screen: the size of the drawable area in pixels and the screen-sleep
// setting. The backend sets the size (the null backend keeps 1280 x 720).
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpiScale();                       // drawable pixels per window point
  static void SetSize(int width, int height, float dpiScale = 1.0f);  // a backend opening, the frame loop
  static int sleepTimeout();                     // -1: never sleep
  static void SetSleepTimeout(int value);
};

}  // namespace engine
