// Image: a UI picture. Draws its sprite's art stretched over the rect (or,
// with preserveAspect, the largest box of the sprite's aspect centred in
// it), cut by the fill method and amount; without a sprite it draws a solid
// rectangle of its colour, as the engines we mimic do.
#pragma once
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Sprite sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;  // 0..1; values outside are clamped when drawn
  bool preserveAspect = false;

  void AppendDrawItems(DrawList& list) const override;
};

}  // namespace engine
