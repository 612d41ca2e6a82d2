// FillGeometry: which part of an image a fill amount shows. Horizontal and
// vertical fills crop the picture to a sub-rectangle; a radial fill is a
// pie sector, clockwise from twelve o'clock (anticlockwise when filling from
// the end), given as a triangle fan. Coordinates are display uv: u to the
// right, v downwards, 0..1 over the image's rectangle. No SDL.
#pragma once
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  [[nodiscard]] bool empty() const { return u1 <= u0 || v1 <= v0; }
};

// Horizontal fills grow from the left (fromEnd: the right), vertical ones
// from the bottom (fromEnd: the top); other methods show the whole image.
[[nodiscard]] UvRect LinearFillRect(FillMethod method, float amount, bool fromEnd);

// The filled sector of a Radial360 fill: the centre first, then the points
// along the rectangle's edge in fill order. Fewer than three points: nothing.
[[nodiscard]] std::vector<Vector2> RadialFillFan(float amount, bool fromEnd);

}  // namespace engine
