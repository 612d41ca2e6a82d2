#include "platform/backend/sdl/DrawCulling.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Far beyond any target, well inside int: a huge or broken coordinate
// clamps here instead of overflowing.
constexpr float kFar = 1 << 24;

int Floor(float v) { return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar))); }
int Ceil(float v) { return static_cast<int>(std::ceil(std::clamp(v, -kFar, kFar))); }
int Truncate(float v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); }

}  // namespace

PixelBox PixelBox::Intersect(const PixelBox& b) const {
  return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
}

PixelBox ReachOf(float x0, float y0, float x1, float y1) {
  // NaN reaches everywhere: it is never a reason to leave a draw out.
  if (!(x0 <= x1) || !(y0 <= y1)) return {Truncate(-kFar), Truncate(-kFar), Truncate(kFar), Truncate(kFar)};
  constexpr int kSlack = 2;  // whole-pixel truncation and a filter's reach into the next pixel
  return {Floor(x0) - kSlack, Floor(y0) - kSlack, Ceil(x1) + kSlack, Ceil(y1) + kSlack};
}

PixelBox CoverOf(float x, float y, float w, float h) {
  if (!(w > 0) || !(h > 0) || !std::isfinite(x) || !std::isfinite(y)) return {};
  const PixelBox truncated{Truncate(x), Truncate(y), Truncate(x) + Truncate(w), Truncate(y) + Truncate(h)};
  const PixelBox inside{Ceil(x), Ceil(y), Floor(x + w), Floor(y + h)};
  return truncated.Intersect(inside);
}

Culling CullDraws(const std::vector<DrawFootprint>& draws, int width, int height) {
  const PixelBox target{0, 0, width, height};
  Culling result;
  result.shown.assign(draws.size(), false);
  std::vector<PixelBox> covers;  // of the shown draws after the one looked at
  for (size_t i = draws.size(); i-- > 0;) {
    const PixelBox visible = draws[i].reach.Intersect(target);
    if (visible.empty()) continue;
    const auto hides = [&](const PixelBox& cover) { return cover.Contains(visible); };
    if (std::any_of(covers.begin(), covers.end(), hides)) continue;
    result.shown[i] = true;
    if (draws[i].cover) {
      const PixelBox cover = draws[i].cover->Intersect(target);
      if (!cover.empty()) covers.push_back(cover);
    }
  }
  result.clear = std::none_of(covers.begin(), covers.end(), [&](const PixelBox& c) { return c.Contains(target); });
  return result;
}

}  // namespace engine
