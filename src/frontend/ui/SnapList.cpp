/*
 * Make fixes the rest positions once, in descending order, and the other methods look them up by
 * index. ElementOfBand and RestOf mirror that index the same way for vertical lists, so they must
 * change together.
 */
#include "frontend/ui/SnapList.h"

#include <algorithm>
#include <cmath>

SnapList SnapList::Make(int count, float cell, float spacing, bool horizontal) {
  SnapList list;
  list.horizontal = horizontal;
  list.halfStep = (cell + spacing) * 0.5f;
  if (count <= 0) return list;
  list.size = cell * static_cast<float>(count) + spacing * static_cast<float>(count - 1);
  // Three cells of 100 with spacing 20 give size 340 and rests 120, 0 and -120.
  float rest = list.size * 0.5f - cell * 0.5f;
  for (int i = 0; i < count; ++i) {
    list.snapPositions.push_back(rest);
    rest -= cell + spacing;
  }
  return list;
}

std::optional<int> SnapList::Band(float position) const {
  for (int k = 0; k < count(); ++k) {
    const float rest = snapPositions[static_cast<size_t>(k)];
    // Neighbouring bands overlap by 1 and the lower index wins: with those rests, 59.5 falls in
    // band 0, not 1.
    if (rest - halfStep - 1 < position && position <= rest + halfStep) return k;
  }
  return std::nullopt;
}

int SnapList::ElementOfBand(int band) const { return horizontal ? band : count() - 1 - band; }

float SnapList::RestOf(int element) const {
  const int index = horizontal ? element : count() - 1 - element;
  // An element out of range takes the nearest end; the list must not be empty.
  return snapPositions[static_cast<size_t>(std::clamp(index, 0, count() - 1))];
}

float SnapList::FocusScale(float distance, float focused, float unfocused) const {
  if (halfStep <= 0) return focused;
  return std::max(unfocused, std::fabs(focused - (focused - unfocused) * distance / (2 * halfStep)));
}
