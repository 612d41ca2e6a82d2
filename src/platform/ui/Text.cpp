/*
 * Turns a label into one text draw item, or none when it has no rect, no text or Place refuses it.
 */
#include "platform/ui/Text.h"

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
  // A mirrored parent gives a negative scale, but the font size must stay positive.
  item.fontSize = std::fabs(fontSize * transform()->lossyScale().y);
  item.align = alignment;
  item.bestFit = bestFit;
  item.bold = bold;
  item.color = DrawColor();
  list.items.push_back(std::move(item));
}

}  // namespace engine
