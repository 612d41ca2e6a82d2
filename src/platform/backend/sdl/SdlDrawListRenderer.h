// SdlDrawListRenderer: draws one sorted DrawList with an SDL renderer into
// whatever target is current (the window or an off-screen texture), in list
// order. Whole images go through SDL_RenderCopyExF (turned about their
// pivot, flipped, tinted; a turned or scaled copy that stays put is kept,
// see SdlKeptCopies); partly filled images and triangles through
// SDL_RenderGeometry, whose float texture coordinates let a bar fill pixel
// by pixel. Clip rectangles become SDL clip rects. Draws that cannot show
// (off the target, under a later opaque picture) and a clear that cannot
// show are left out (DrawCulling); opaque art and colours are copied
// rather than blended, and opaque art held without alpha blends from a
// twin with it (SdlAlphaTwins). Needs the art cache and the text renderer
// of the same SDL renderer.
#pragma once
#include <optional>

#include "platform/backend/sdl/DrawCulling.h"
#include "platform/backend/sdl/SdlAlphaTwins.h"
#include "platform/backend/sdl/SdlArtCache.h"
#include "platform/backend/sdl/SdlKeptCopies.h"
#include "platform/backend/sdl/SdlTextRenderer.h"
#include "platform/backend/sdl/ViewMapping.h"
#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct UvRect;

class SdlDrawListRenderer {
 public:
  void Init(SDL_Renderer* renderer, SdlArtCache* art, SdlTextRenderer* text);
  void Shutdown();  // before the renderer goes: frees what the drawing keeps
  void Draw(const DrawList& list, int width, int height);  // clears the target first, unless covered

 private:
  // Where an item's rectangle lands on the target, before its turn.
  struct Placement {
    PixelRect rect;     // unturned rectangle
    Vector2 pivot;      // pixel point it turns about
    float degrees = 0;  // clockwise on screen
    bool flipX = false, flipY = false;
  };
  [[nodiscard]] Placement Place(const DrawItem& item) const;
  [[nodiscard]] Vector2 OnTarget(const Placement& p, Vector2 uv) const;  // display uv -> target pixel
  [[nodiscard]] PixelBox ReachOf(const Placement& p) const;                // the turned rectangle's bounds
  struct TextPlacement {
    SdlTextRenderer::Text text;
    Placement at;  // the text's own rectangle, turned about the item's pivot
  };
  [[nodiscard]] std::optional<TextPlacement> PlaceText(const DrawItem& item);
  [[nodiscard]] DrawFootprint FootprintOf(const DrawItem& item);
  [[nodiscard]] std::optional<PixelBox> ClipBox(const WorldRect& clip) const;  // empty: nothing shows
  [[nodiscard]] static bool CopiesWhole(const SdlArtCache::Art& art, const DrawItem& item, const Placement& p);

  void DrawImage(const DrawItem& item);
  void DrawSolidRect(const DrawItem& item);
  void DrawText(const DrawItem& item);
  void DrawTriangles(const DrawItem& item);
  void DrawQuad(const Placement& p, const UvRect& uv, SDL_Texture* texture, const Color& color);
  void DrawFan(const Placement& p, SDL_Texture* texture, const Color& color, bool fromEnd, float amount);
  [[nodiscard]] bool ApplyClip(const std::optional<WorldRect>& clip);  // false: nothing of the item can show

  SDL_Renderer* renderer_ = nullptr;
  SdlArtCache* art_ = nullptr;
  SdlTextRenderer* text_ = nullptr;
  SdlKeptCopies kept_;
  SdlAlphaTwins twins_;
  ViewMapping view_;
  std::optional<WorldRect> clip_;
};

}  // namespace engine
