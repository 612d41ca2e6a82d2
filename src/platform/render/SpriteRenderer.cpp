#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

void SpriteRenderer::AppendDrawItems(DrawList& list) const {
  if (!sprite.valid()) return;
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  DrawItem item;
  item.kind = DrawItem::Kind::Image;
  item.art = sprite.art;
  item.position = t->position().xy();
  item.size = {sprite.size.x * std::fabs(scale.x), sprite.size.y * std::fabs(scale.y)};
  item.angle = t->angle();
  item.flipX = flipX != (scale.x < 0);
  item.flipY = flipY != (scale.y < 0);
  // Mirroring turns the rectangle about the pivot point, so an off-centre
  // pivot moves to the other side.
  item.pivot = {item.flipX ? 1 - sprite.pivot.x : sprite.pivot.x, item.flipY ? 1 - sprite.pivot.y : sprite.pivot.y};
  item.color = color;
  FillSortKey(item);
  list.items.push_back(std::move(item));
}

}  // namespace engine
