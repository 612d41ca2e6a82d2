/*
 * Turns a label into one text entry of the draw list, scaled by the shared size factor and its
 * object's world scale.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace engine {

void Text::AppendDrawItems(DrawList& list) const {
  const RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  if (!Place(item, rt->rect())) return;
  item.text = text;
  // fabs keeps the size positive under a mirroring scale: fontSize 14, factor 1.5 and y scale -2
  // give 42.
  item.fontSize = std::fabs(fontSize * sizeScale_ * transform()->lossyScale().y);
  item.align = alignment;
  item.bestFit = bestFit;
  item.bold = bold;
  item.color = DrawColor();
  list.items.push_back(std::move(item));
}

void Text::SetSizeScale(float scale) { sizeScale_ = std::clamp(scale, 1.0f, 2.0f); }

float Text::sizeScale() { return sizeScale_; }

}  // namespace engine
