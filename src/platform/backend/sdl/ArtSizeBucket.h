// ArtSizeBucket: the pixel size an SVG is rasterised at for a wanted size.
// Sizes round up to steps of 2 and 3 times powers of two (16, 24, 32, 48,
// ... 512), so a picture shown at slightly different sizes (a pulsing
// button, an item scaled in an animation) reuses one texture and is never
// magnified by more than one step's worth of blur (at most 1.5x down-scaled).
// Beyond 512 px the steps are 128 px: big pictures (a room's background) are
// drawn at one size, and the next power step up would cost up to twice the
// memory for pixels nobody sees. A big picture a hair over a step (float
// noise on the way from world units to pixels: 1920.0002 for a 1920 px
// picture) stays on that step, so a picture prepared ahead at its exact size
// is the one drawn; small art keeps its steps exactly as they were.
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

constexpr int kMinArtBucket = 16;
constexpr int kMaxArtBucket = 4096;
constexpr int kFineBucketsFrom = 512;
constexpr int kFineBucketStep = 128;
constexpr float kBucketSlack = 1.0f / 32;  // pixels: far above float noise, far below anything visible

[[nodiscard]] inline int ArtSizeBucket(float pixels, int maxSize = kMaxArtBucket) {
  maxSize = std::max(kMinArtBucket, maxSize);
  if (!std::isfinite(pixels)) return kMinArtBucket;
  if (pixels > kFineBucketsFrom) {
    const float snapped = std::min(pixels - kBucketSlack, static_cast<float>(kMaxArtBucket));
    const int steps = static_cast<int>(std::ceil(snapped / kFineBucketStep));
    return std::min(steps * kFineBucketStep, maxSize);
  }
  for (int power = kMinArtBucket;; power *= 2) {
    if (power >= pixels || power >= maxSize) return std::min(power, maxSize);
    if (power + power / 2 >= pixels) return std::min(power + power / 2, maxSize);
  }
}

}  // namespace engine
