// SpriteRenderer: draws a sprite at its object's world position, angle and
// scale. The sprite's local size is multiplied by the world scale; a negative
// scale mirrors the art like flipX / flipY. Under a rotated parent with a
// non-uniform scale the drawn rectangle is not skewed (a draw item is a
// turned rectangle), which 2D art never needs.
#pragma once
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;

  void AppendDrawItems(DrawList& list) const override;  // nothing without a sprite
};

}  // namespace engine
