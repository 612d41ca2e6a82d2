// SnapList: the numbers of a one-line snapping list, apart from any scene.
// A list of n cells of size `cell` along its axis with `spacing` between
// them rests at n positions of its content, one step (cell + spacing)
// apart, the first at size / 2 - cell / 2; half a step around each is its
// band. Horizontal lists rest element e at position e; vertical ones in the
// reverse order. Depends on nothing.
#pragma once
#include <optional>
#include <vector>

struct SnapList {
  std::vector<float> snapPositions;  // rest positions of the content, index 0 first
  float halfStep = 0;                // h: half of cell + spacing
  float size = 0;                    // content length along the axis
  bool horizontal = true;

  [[nodiscard]] static SnapList Make(int count, float cell, float spacing, bool horizontal);

  [[nodiscard]] int count() const { return static_cast<int>(snapPositions.size()); }
  // The first k with snapPositions[k] - h - 1 < p <= snapPositions[k] + h.
  [[nodiscard]] std::optional<int> Band(float position) const;
  [[nodiscard]] int ElementOfBand(int band) const;   // horizontal: the band; vertical: n - 1 - band
  [[nodiscard]] float RestOf(int element) const;     // where the content rests with that element in focus
  // The element scale at distance d from its rest position: F at rest, U from
  // a whole step away, in between along a straight line.
  [[nodiscard]] float FocusScale(float distance, float focused, float unfocused) const;
};
