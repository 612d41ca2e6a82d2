// DrawList: what one frame shows, as backend-neutral draw items in world
// units. Renderers and UI components append items; the list is sorted once
// by (sorting layer, order in layer, hierarchy order) and handed to the
// backend, which maps world units to pixels through the camera. This is the
// whole contract between the engine and a drawing backend.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct WorldRect {  // axis-aligned, world units
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool operator==(const WorldRect&) const = default;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

struct DrawVertex {
  Vector2 position;  // world units
  Color color;
  Vector2 uv;        // 0..1 over the item's art
  bool operator==(const DrawVertex&) const = default;
};

struct DrawItem {
  enum class Kind { Image, Text, Triangles, SolidRect };
  Kind kind = Kind::Image;

  // Image / SolidRect: a rectangle of size `size` (world units) whose pivot
  // point sits at `position`, turned by `angle` degrees about it.
  std::string art;            // art name (Image, Triangles); "" for SolidRect
  Vector2 position;
  Vector2 size;
  Vector2 pivot{0.5f, 0.5f};  // 0..1 within the rectangle
  float angle = 0;
  bool flipX = false, flipY = false;
  Color color;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;       // 0..1, for fill != None
  bool fillFromEnd = false;   // fill from the right/top instead

  // Text: drawn inside the rectangle above, aligned, shrunk to fit when
  // `bestFit` is set; `fontSize` in world units.
  std::string text;
  float fontSize = 0.3f;
  TextAlign align = TextAlign::MiddleCenter;
  bool bestFit = true;
  bool bold = false;

  // Triangles (particles): world-space vertices, three per triangle.
  std::vector<DrawVertex> vertices;

  std::optional<WorldRect> clip;  // only what lies inside shows (masks)

  // Sort key.
  int sortingLayer = 0;   // index in SortingLayers
  int order = 0;          // order in layer
  int64_t hierarchy = 0;  // hierarchy order, filled by the collector

  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  std::vector<DrawItem> items;
  Color clearColor{0.93f, 0.9f, 0.86f, 1};
  Vector2 cameraPosition;  // world point at the screen centre
  float viewHeight = 10;   // world units from the bottom to the top of the screen
  void Sort();             // stable by (sortingLayer, order, hierarchy)
  bool operator==(const DrawList&) const = default;  // the same picture: nothing moved
};

}  // namespace engine
