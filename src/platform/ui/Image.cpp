/*
 * Builds one draw item per image: sprite art or a solid rectangle, placed and coloured by Graphic,
 * and none when there is no rect, canvas or visible size.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace engine {
namespace {
// The largest rect of the sprite's aspect that fits in r, centred.
Rect FitAspect(const Rect& r, Vector2 spriteSize) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float aspect = spriteSize.x / spriteSize.y;
  Rect out = r;
  // A rect wider than the sprite's aspect keeps its height: 200 x 100 with a square sprite becomes
  // 100 x 100, moved right by 50. Otherwise the width is kept.
  if (r.width / r.height > aspect) out.width = r.height * aspect;
  else out.height = r.width / aspect;
  out.x = r.x + (r.width - out.width) * 0.5f;
  out.y = r.y + (r.height - out.height) * 0.5f;
  return out;
}
}  // namespace

void Image::AppendDrawItems(DrawList& list) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  DrawItem item;
  Rect local = rt->rect();
  if (sprite.valid()) {
    item.kind = DrawItem::Kind::Image;
    item.art = sprite.art;
    if (preserveAspect) local = FitAspect(local, sprite.size);
  } else {
    item.kind = DrawItem::Kind::SolidRect;
  }
  if (!Place(item, local)) return;
  item.color = DrawColor();
  item.fill = fillMethod;
  item.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  list.items.push_back(std::move(item));
}

}  // namespace engine
