#include "platform/backend/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float ClampAmount(float amount) { return std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f; }

// Where the ray from the centre at `turn` (0..1 of a full turn) leaves the unit square.
Vector2 EdgePoint(float turn, bool anticlockwise) {
  const float a = turn * 2.0f * 3.14159265358979f;
  const float dx = (anticlockwise ? -1.0f : 1.0f) * std::sin(a);
  const float dy = -std::cos(a);
  const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * reach, 0.5f + dy * reach};
}

}  // namespace

UvRect LinearFillRect(FillMethod method, float amount, bool fromEnd) {
  const float a = ClampAmount(amount);
  UvRect r;
  if (method == FillMethod::Horizontal) {
    if (fromEnd)
      r.u0 = 1 - a;
    else
      r.u1 = a;
  } else if (method == FillMethod::Vertical) {
    if (fromEnd)
      r.v1 = a;
    else
      r.v0 = 1 - a;
  }
  return r;
}

std::vector<Vector2> RadialFillFan(float amount, bool fromEnd) {
  const float a = ClampAmount(amount);
  if (a <= 0) return {};
  std::vector<Vector2> fan{{0.5f, 0.5f}, EdgePoint(0, fromEnd)};
  // The corners the sector sweeps past keep its edge on the rectangle.
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
    if (corner < a) fan.push_back(EdgePoint(corner, fromEnd));
  fan.push_back(EdgePoint(a, fromEnd));
  return fan;
}

}  // namespace engine
