/*
 * Gives derived graphics what their draw items share, and tests pointers against the object's
 * rect. A derived AppendDrawItems calls Place for position, size and sort key, then DrawColor.
 * Canvas, scale and group alpha are asked for at each call.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

bool Graphic::IsRaycastTargetAt(Vector2 world) const {
  if (!enabled || !raycastTarget || gameObject()->IsDestroyed() || !gameObject()->activeInHierarchy()) return false;
  const RectTransform* rt = rectTransform();
  return rt && canvas() && rt->ContainsWorldPoint(world);
}

Color Graphic::DrawColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b,
          color.a * tint_.a * CanvasGroup::AlphaAt(gameObject())};
}

bool Graphic::Place(DrawItem& item, const Rect& local) const {
  const Canvas* c = canvas();
  if (!c) return false;
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  item.position = t->TransformPoint(local.center()).xy();
  // The size drops the scale's sign, which flipX and flipY carry instead: a width of 100 at scale
  // -2 gives 200, flipped.
  item.size = {local.width * std::fabs(scale.x), local.height * std::fabs(scale.y)};
  item.pivot = {0.5f, 0.5f};
  item.angle = t->angle();
  item.flipX = scale.x < 0;
  item.flipY = scale.y < 0;
  item.sortingLayer = c->sortingLayerOrDefault();
  item.order = c->sortingOrder;
  return item.size.x > 0 && item.size.y > 0;
}

}  // namespace engine
