// Sprite: a piece of art as the engine places it: the art (an SVG name from
// the art folder, or the key of a texture made from a downloaded image), its
// size in local units at scale 1 and the pivot the object's position pins.
// A value type; an empty art name means "no sprite". The backend resolves
// the art name, so the engine never sees pixels.
#pragma once
#include <string>

#include "platform/core/Math.h"

namespace engine {

struct Sprite {
  std::string art{};          // art name or texture key; "" is no sprite
  Vector2 size{};             // local units at scale 1
  Vector2 pivot{0.5f, 0.5f};  // 0..1 within the rectangle

  // Item and prop art is square: 1.28 units a side at scale 1.
  static constexpr float kItemUnits = 1.28f;
  // Downloaded images become sprites at this many pixels per unit.
  static constexpr float kImagePixelsPerUnit = 40.0f;

  [[nodiscard]] static Sprite FromArt(std::string art, float widthUnits);                      // square
  [[nodiscard]] static Sprite FromArt(std::string art, float widthUnits, float heightUnits);
  // A sprite over a whole texture, pivot at the centre.
  [[nodiscard]] static Sprite FromPixels(std::string textureKey, int widthPx, int heightPx,
                                         float pixelsPerUnit = kImagePixelsPerUnit);

  [[nodiscard]] bool valid() const { return !art.empty(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
