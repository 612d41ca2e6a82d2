// DrawCulling: which draws of a frame can change a pixel the player sees.
// A draw is left out when it lies wholly outside the target (or its clip),
// or wholly under an opaque rectangle drawn later (a room's picture covers
// everything drawn before it); the clear is left out when an opaque
// rectangle covers the whole target. Boxes are whole pixels, bounds are
// generous and covers are strict, so leaving something out never changes a
// pixel. Plain arithmetic, no SDL.
#pragma once
#include <optional>
#include <vector>

namespace engine {

struct PixelBox {  // the pixels [x0, x1) x [y0, y1)
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
  [[nodiscard]] bool Contains(const PixelBox& b) const { return b.x0 >= x0 && b.y0 >= y0 && b.x1 <= x1 && b.y1 <= y1; }
  [[nodiscard]] PixelBox Intersect(const PixelBox& b) const;
};

struct DrawFootprint {
  PixelBox reach;                 // every pixel the draw may change; empty: it draws nothing
  std::optional<PixelBox> cover;  // pixels it surely sets to an opaque colour, whatever lay there
};

struct Culling {
  std::vector<bool> shown;  // per draw, in list order
  bool clear = true;        // false: every pixel is covered, the clear would not show
};

[[nodiscard]] Culling CullDraws(const std::vector<DrawFootprint>& draws, int width, int height);

// Every pixel a drawing of the float rectangle (x0, y0)-(x1, y1) may touch,
// however a renderer rounds or filters its edges.
[[nodiscard]] PixelBox ReachOf(float x0, float y0, float x1, float y1);

// The pixels an axis-aligned fill or copy of (x, y, w, h) surely writes,
// whether the renderer truncates the rectangle to whole pixels (SDL's
// software renderer) or fills the pixels whose centres lie inside (a GPU).
[[nodiscard]] PixelBox CoverOf(float x, float y, float w, float h);

}  // namespace engine
