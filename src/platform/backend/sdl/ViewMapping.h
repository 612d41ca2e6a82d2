// ViewMapping: how one frame's camera maps world units to pixels. The view
// is viewHeight world units tall, centred on the camera position, and as
// wide as the target's aspect makes it; world y points up, pixel y down.
// Plain arithmetic, no SDL, so drawing code and tests share it.
#pragma once
#include <algorithm>

#include "platform/render/DrawList.h"

namespace engine {

struct PixelRect {  // top-left corner and size, pixels
  float x = 0, y = 0, w = 0, h = 0;
};

struct ViewMapping {
  float pixelsPerUnit = 72;
  Vector2 camera;
  float halfWidth = 640, halfHeight = 360;

  [[nodiscard]] static ViewMapping For(const DrawList& list, int width, int height) {
    ViewMapping m;
    const float view = list.viewHeight > 0 ? list.viewHeight : 10.0f;
    m.pixelsPerUnit = static_cast<float>(std::max(1, height)) / view;
    m.camera = list.cameraPosition;
    m.halfWidth = std::max(1, width) * 0.5f;
    m.halfHeight = std::max(1, height) * 0.5f;
    return m;
  }
  [[nodiscard]] Vector2 ToPixel(Vector2 world) const {
    return {(world.x - camera.x) * pixelsPerUnit + halfWidth, halfHeight - (world.y - camera.y) * pixelsPerUnit};
  }
  [[nodiscard]] Vector2 ToWorld(Vector2 pixel) const {
    return {(pixel.x - halfWidth) / pixelsPerUnit + camera.x, (halfHeight - pixel.y) / pixelsPerUnit + camera.y};
  }
  [[nodiscard]] float ToPixels(float worldLength) const { return worldLength * pixelsPerUnit; }
  [[nodiscard]] PixelRect ToPixelRect(const WorldRect& r) const {
    const Vector2 topLeft = ToPixel({r.xMin, r.yMax});
    return {topLeft.x, topLeft.y, ToPixels(r.xMax - r.xMin), ToPixels(r.yMax - r.yMin)};
  }
};

}  // namespace engine
