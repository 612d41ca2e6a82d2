/*
 * Orders draw items back to front; the stable sort keeps items with equal keys, such as several
 * from one drawable, in append order.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Sort() {
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.order != b.order) return a.order < b.order;
    return a.hierarchy < b.hierarchy;
  });
}

}  // namespace engine
