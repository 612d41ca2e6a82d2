// CameraView: what the input and UI code need to know of the camera: where
// it is and how many world units the screen is tall. current() reads the
// main Camera; without one it is a camera at (0, 0, -100) with a 10-unit
// view, so depth 100 lands on the z = 0 plane where the scenes put things.
//
// Screen points are pixels with the origin at the lower-left corner and y
// up (Screen::width / height); depth is the distance in front of the camera.
// The view is orthographic, so depth changes only z.
#pragma once
#include "platform/core/Math.h"

namespace engine {

struct CameraView {
  Vector3 position{0, 0, -100};
  float viewHeight = 10;

  [[nodiscard]] static CameraView current();
  [[nodiscard]] float pixelsPerUnit() const;
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screenPx, float depth) const;
  [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const;
};

// The pointer's screen position as a world point `depth` in front of the
// current camera.
[[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screenPx, float depth);

}  // namespace engine
