// Camera: the orthographic view of the scene. The camera's world (x, y) is
// the screen centre and the view is viewHeight world units tall (10 on every
// screen); its width follows the screen's aspect (engine::Screen).
//
// Screen points are in pixels with the origin at the lower-left corner and y
// up, as the engines we mimic hand them to game code; z is the distance in
// front of the camera. Backends that count y down convert before this.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float viewHeight = 10;  // world units from the bottom to the top of the screen
  Color backgroundColor{0.93f, 0.9f, 0.86f, 1};
  bool enabled = true;

  Camera();
  ~Camera() override;

  // The first enabled camera on an active object tagged "MainCamera"; when
  // none is tagged, the first enabled camera on an active object; else null.
  [[nodiscard]] static Camera* main();

  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z: distance from the camera
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;   // z: distance from the camera
  [[nodiscard]] float pixelsPerUnit() const;                      // screen pixels per world unit
};

}  // namespace engine
