/*
 * Converts between screen pixels and world units for an orthographic view, from a snapshot of the
 * main camera. Both conversions measure from the screen's centre, which shows the camera's
 * position, and are inverse in x and y.
 */
#include "platform/input/CameraView.h"

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace engine {

CameraView CameraView::current() {
  CameraView view;
  if (const Camera* camera = Camera::main()) {
    view.position = camera->transform()->position();
    // A height of zero or less keeps the default of 10.
    if (camera->viewHeight > 0) view.viewHeight = camera->viewHeight;
  }
  return view;
}

float CameraView::pixelsPerUnit() const {
  // A 600-pixel screen showing 10 units gives 60 pixels per unit, used for both axes.
  return static_cast<float>(Screen::height()) / (viewHeight > 0 ? viewHeight : 10.0f);
}

Vector3 CameraView::ScreenToWorldPoint(Vector2 screenPx, float depth) const {
  const float ppu = pixelsPerUnit();
  return {position.x + (screenPx.x - Screen::width() * 0.5f) / ppu,
          position.y + (screenPx.y - Screen::height() * 0.5f) / ppu, position.z + depth};
}

Vector2 CameraView::WorldToScreenPoint(Vector3 world) const {
  const float ppu = pixelsPerUnit();
  return {(world.x - position.x) * ppu + Screen::width() * 0.5f, (world.y - position.y) * ppu + Screen::height() * 0.5f};
}

Vector3 ScreenToWorldPoint(Vector2 screenPx, float depth) { return CameraView::current().ScreenToWorldPoint(screenPx, depth); }

}  // namespace engine
