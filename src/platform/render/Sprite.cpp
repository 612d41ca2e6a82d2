#include "platform/render/Sprite.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace {
// A zero, negative or non-finite size would draw nothing or garbage; a unit
// square at least shows the art so the fault is visible.
float CheckedUnits(float units, const std::string& art) {
  if (std::isfinite(units) && units > 0) return units;
  Debug::LogWarning("Sprite: bad size for " + art + ", using 1 unit");
  return 1.0f;
}
}  // namespace

Sprite Sprite::FromArt(std::string art, float widthUnits) { return FromArt(std::move(art), widthUnits, widthUnits); }

Sprite Sprite::FromArt(std::string art, float widthUnits, float heightUnits) {
  Sprite s;
  s.size = {CheckedUnits(widthUnits, art), CheckedUnits(heightUnits, art)};
  s.art = std::move(art);
  return s;
}

Sprite Sprite::FromPixels(std::string textureKey, int widthPx, int heightPx, float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
    Debug::LogWarning("Sprite: bad pixels per unit for " + textureKey + ", using 40");
    pixelsPerUnit = kImagePixelsPerUnit;
  }
  if (widthPx <= 0 || heightPx <= 0) {
    Debug::LogWarning("Sprite: texture " + textureKey + " has no pixels; no sprite");
    return {};
  }
  Sprite s;
  s.art = std::move(textureKey);
  s.size = {static_cast<float>(widthPx) / pixelsPerUnit, static_cast<float>(heightPx) / pixelsPerUnit};
  return s;
}

}  // namespace engine
