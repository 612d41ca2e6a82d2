/*
 * Turns a DrawList into SDL calls in two passes. The first works out a footprint for each item so
 * that CullDraws can say which items show and whether a clear is needed; the second draws the
 * shown ones in list order. Both passes place an item through the same view_, Place and PlaceText,
 * so view_ must be set before either starts, and a change to how something is drawn must be
 * matched in its footprint. Between items the renderer's draw blend mode rests at blending and
 * clip_ mirrors SDL's clip rectangle; code that changes either has to keep that true.
 */
#include "platform/backend/sdl/SdlDrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backend/sdl/FillGeometry.h"
#include "platform/backend/sdl/SdlArtCache.h"
#include "platform/backend/sdl/SdlTextRenderer.h"

namespace engine {
namespace {

Uint8 Channel(float c) {
  return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(c) ? c : 0.0f, 0.0f, 1.0f) * 255));
}
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SdlTextRenderer::Align HorizontalAlign(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft:
    case TextAlign::MiddleLeft:
    case TextAlign::LowerLeft: return SdlTextRenderer::Align::Left;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight: return SdlTextRenderer::Align::Right;
    default: return SdlTextRenderer::Align::Center;
  }
}
float VerticalShare(TextAlign a) {  // 0 top, 0.5 middle, 1 bottom of the free space
  switch (a) {
    case TextAlign::UpperLeft:
    case TextAlign::UpperCenter:
    case TextAlign::UpperRight: return 0;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight: return 1;
    default: return 0.5f;
  }
}
// Goes through HorizontalAlign so that the side the text's lines align to and the side its
// rectangle is pushed to cannot disagree.
float HorizontalShare(TextAlign a) {
  switch (HorizontalAlign(a)) {
    case SdlTextRenderer::Align::Left: return 0;
    case SdlTextRenderer::Align::Right: return 1;
    default: return 0.5f;
  }
}

// SDL stores these on the texture, where they last until set again, so a draw must not count on
// finding them neutral.
void Tint(SDL_Texture* texture, const SDL_Color& c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

void SdlDrawListRenderer::Init(SDL_Renderer* renderer, SdlArtCache* art, SdlTextRenderer* text) {
  renderer_ = renderer;
  art_ = art;
  text_ = text;
  kept_.Init(renderer);
  twins_.Init(renderer);
}

void SdlDrawListRenderer::Shutdown() {
  kept_.Shutdown();
  twins_.Shutdown();
}

void SdlDrawListRenderer::Draw(const DrawList& list, int width, int height) {
  view_ = ViewMapping::For(list, width, height);
  // clip_ and SDL's own clip are emptied together, because ApplyClip skips the SDL call when clip_
  // already equals the wanted rectangle.
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  std::vector<DrawFootprint> footprints;
  footprints.reserve(list.items.size());
  // One footprint for each item, in list order: culling.shown is read with the same index below.
  for (const DrawItem& item : list.items) footprints.push_back(FootprintOf(item));
  const Culling culling = CullDraws(footprints, width, height);
  if (culling.clear) {
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The clear colour's own alpha is ignored, so the target starts out opaque.
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
  }
  // Geometry without a texture blends by this renderer-wide mode, so turned rectangles and plain
  // triangles rely on it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    // The culling test comes first, so a hidden item never changes the clip.
    if (!culling.shown[i] || !ApplyClip(item.clip)) continue;
    switch (item.kind) {
      case DrawItem::Kind::Image: DrawImage(item); break;
      case DrawItem::Kind::SolidRect: DrawSolidRect(item); break;
      case DrawItem::Kind::Text: DrawText(item); break;
      case DrawItem::Kind::Triangles: DrawTriangles(item); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Each Draw counts as one frame here: a kept copy that this list did not use is freed now.
  kept_.EndFrame();
  twins_.EndFrame();
}

// What an item may touch and what it surely paints over, from the same
// placement its drawing uses; anything not worked out reaches everywhere.
DrawFootprint SdlDrawListRenderer::FootprintOf(const DrawItem& item) {
  DrawFootprint footprint;
  // Written as a negated test so that a NaN alpha leaves here too, along with zero and negative
  // ones.
  if (!(item.color.a > 0)) return footprint;
  std::optional<PixelBox> clip;
  if (item.clip) {
    clip = ClipBox(*item.clip);
    if (!clip) return footprint;
  }
  switch (item.kind) {
    case DrawItem::Kind::Image: {
      const Placement p = Place(item);
      // The same half-pixel limit as in DrawImage, which draws nothing below it.
      if (p.rect.w < 0.5f || p.rect.h < 0.5f) return footprint;
      const SdlArtCache::Art art = art_->Get(item.art, p.rect.w, p.rect.h);
      if (art.texture == nullptr) return footprint;
      footprint.reach = ReachOf(p);
      // A flipped picture still counts for reach but is not claimed as cover, so whatever lies
      // under it goes on being drawn.
      if (CopiesWhole(art, item, p) && !p.flipX && !p.flipY)
        footprint.cover = CoverOf(p.rect.x, p.rect.y, p.rect.w, p.rect.h);
      break;
    }
    case DrawItem::Kind::SolidRect: {
      const Placement p = Place(item);
      footprint.reach = ReachOf(p);
      // The same two conditions under which DrawSolidRect fills without blending. A turned
      // rectangle claims no cover, since its edges no longer follow the pixel rows.
      if (p.degrees == 0 && Channel(item.color.a) == 255)
        footprint.cover = CoverOf(p.rect.x, p.rect.y, p.rect.w, p.rect.h);
      break;
    }
    case DrawItem::Kind::Text: {
      const std::optional<TextPlacement> text = PlaceText(item);
      if (!text) return footprint;
      footprint.reach = ReachOf(text->at);
      break;
    }
    case DrawItem::Kind::Triangles: {
      // Rounds down to whole triangles, as DrawTriangles does: 8 vertices give 6, and the last two
      // are ignored.
      const size_t count = item.vertices.size() / 3 * 3;
      if (count == 0) return footprint;
      float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
      for (size_t i = 0; i < count; ++i) {
        const Vector2 at = view_.ToPixel(item.vertices[i].position);
        xMin = std::min(xMin, at.x), xMax = std::max(xMax, at.x), yMin = std::min(yMin, at.y), yMax = std::max(yMax, at.y);
      }
      // Qualified because the member ReachOf hides the free function of the same name.
      footprint.reach = engine::ReachOf(xMin, yMin, xMax, yMax);
      break;
    }
  }
  // Pixels outside the clip are not painted, so the cover has to shrink with the reach; otherwise
  // items beside the clip would be taken as hidden.
  if (clip) {
    footprint.reach = footprint.reach.Intersect(*clip);
    if (footprint.cover) footprint.cover = footprint.cover->Intersect(*clip);
  }
  return footprint;
}

// A turned rectangle is furthest out at its corners, so four points are enough: a 100 x 100 square
// turned 45 degrees about its centre spans about 141 pixels each way.
PixelBox SdlDrawListRenderer::ReachOf(const Placement& p) const {
  float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
  for (const Vector2 uv : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
    const Vector2 at = OnTarget(p, uv);
    xMin = std::min(xMin, at.x), xMax = std::max(xMax, at.x), yMin = std::min(yMin, at.y), yMax = std::max(yMax, at.y);
  }
  return engine::ReachOf(xMin, yMin, xMax, yMax);
}

// An opaque picture drawn whole, upright and unfaded (a room's background)
// is copied: blending it gives the same pixels for more work, and it hides
// whatever lies under it. Turned, its corners are see-through, so it blends
// as everything else does.
bool SdlDrawListRenderer::CopiesWhole(const SdlArtCache::Art& art, const DrawItem& item, const Placement& p) {
  // Only the alpha of the tint matters here, as recolouring an opaque picture leaves it opaque.
  if (!art.opaque || Channel(item.color.a) != 255 || p.degrees != 0) return false;
  // Refused even at a full amount, because DrawImage draws every radial fill as a fan.
  if (item.fill == FillMethod::Radial360) return false;
  const UvRect shown = LinearFillRect(item.fill, item.fillAmount, item.fillFromEnd);
  return shown.u0 <= 0 && shown.v0 <= 0 && shown.u1 >= 1 && shown.v1 >= 1;
}

// The item's pivot is a share of its size counted from the bottom left, while pixels count down
// from the top, hence 1 - pivot.y. With a pivot of (0.5, 0.25) at pixel (300, 200), a 100 x 40
// item gets its corner at (250, 170): 30 pixels above the pivot and 10 below.
SdlDrawListRenderer::Placement SdlDrawListRenderer::Place(const DrawItem& item) const {
  Placement p;
  const float w = view_.ToPixels(std::fabs(item.size.x)), h = view_.ToPixels(std::fabs(item.size.y));
  p.pivot = view_.ToPixel(item.position);
  p.rect = {p.pivot.x - item.pivot.x * w, p.pivot.y - (1 - item.pivot.y) * h, w, h};
  p.degrees = std::isfinite(item.angle) ? -item.angle : 0;  // world turns anticlockwise, SDL clockwise
  // A negative size mirrors the item, so together with flipX it cancels out. The rectangle itself
  // is built from the absolute size.
  p.flipX = item.flipX != (item.size.x < 0);
  p.flipY = item.flipY != (item.size.y < 0);
  return p;
}

// With y pointing down, a positive angle turns clockwise: at 90 degrees a point 10 pixels right of
// the pivot lands 10 pixels below it. Flips are not applied here; callers mirror the texture
// coordinates instead.
Vector2 SdlDrawListRenderer::OnTarget(const Placement& p, Vector2 uv) const {
  const float dx = p.rect.x + uv.x * p.rect.w - p.pivot.x, dy = p.rect.y + uv.y * p.rect.h - p.pivot.y;
  const float a = p.degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
  return {p.pivot.x + dx * c - dy * s, p.pivot.y + dx * s + dy * c};
}

void SdlDrawListRenderer::DrawImage(const DrawItem& item) {
  const Placement p = Place(item);
  if (p.rect.w < 0.5f || p.rect.h < 0.5f) return;
  const SdlArtCache::Art art = art_->Get(item.art, p.rect.w, p.rect.h);
  SDL_Texture* texture = art.texture;
  if (texture == nullptr) return;
  const bool copy = CopiesWhole(art, item, p);
  // Only an unflipped whole copy uses the cached texture as it is; everything else goes through
  // the twins.
  if (!copy || p.flipX || p.flipY) texture = twins_.WithAlpha(texture);
  if (item.fill == FillMethod::Radial360) {
    DrawFan(p, texture, item.color, item.fillFromEnd, item.fillAmount);
    return;
  }
  const UvRect shown = LinearFillRect(item.fill, item.fillAmount, item.fillFromEnd);
  if (shown.empty()) return;
  if (shown.u0 > 0 || shown.v0 > 0 || shown.u1 < 1 || shown.v1 < 1) {
    DrawQuad(p, shown, texture, item.color);
    return;
  }
  // A picture meant to be drawn at its texture's size can come out of the
  // world-to-pixel arithmetic a hair under it (63.99999 px), which SDL
  // truncates to 63 and so scales the picture down by a pixel: slower, and
  // blurred. Float noise is no size.
  SDL_FRect dst{p.rect.x, p.rect.y, p.rect.w, p.rect.h};
  int textureW = 0, textureH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
  // Both sides must be this close: 63.995 x 64.003 becomes 64 x 64, while a side of 63.98 is left
  // as a real scaling.
  constexpr float kNoise = 0.01f;
  if (std::fabs(dst.w - textureW) < kNoise && std::fabs(dst.h - textureH) < kNoise)
    dst.w = static_cast<float>(textureW), dst.h = static_cast<float>(textureH);
  // SDL takes the turning point relative to the corner of dst, not of the target.
  const SDL_FPoint centre{p.pivot.x - p.rect.x, p.pivot.y - p.rect.y};
  const int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
  // The blend mode belongs to the shared texture, so it is put back after the draw. While it is
  // off, kept_ draws directly and stores no copy.
  if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  kept_.Draw(texture, dst, p.degrees, centre, flip, ToSdl(item.color));
  if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlDrawListRenderer::DrawSolidRect(const DrawItem& item) {
  const Placement p = Place(item);
  if (p.degrees == 0) {
    const SDL_Color c = ToSdl(item.color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{p.rect.x, p.rect.y, p.rect.w, p.rect.h};
    // An opaque colour blended lands exactly as it is; filling is cheaper.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  // SDL's rectangle fill cannot turn, so a turned one is drawn as two untextured triangles.
  DrawQuad(p, UvRect{}, nullptr, item.color);
}

std::optional<SdlDrawListRenderer::TextPlacement> SdlDrawListRenderer::PlaceText(const DrawItem& item) {
  const Placement box = Place(item);
  const int boxW = static_cast<int>(std::lround(box.rect.w)), boxH = static_cast<int>(std::lround(box.rect.h));
  const std::optional<SdlTextRenderer::Text> text = text_->Get(item.text, view_.ToPixels(item.fontSize), boxW, boxH,
                                                               item.bestFit, item.bold, HorizontalAlign(item.align));
  if (!text) return std::nullopt;
  TextPlacement placed{*text, box};
  // The free space is shared out by the alignment: a text 120 wide in a box 200 wide at x 100
  // starts at 100, 140 or 180. A text larger than its box makes the space negative, so a centred
  // one overhangs both sides equally. The pivot stays the box's, so the text turns with its box.
  placed.at.rect = {box.rect.x + (box.rect.w - text->width) * HorizontalShare(item.align),
                    box.rect.y + (box.rect.h - text->height) * VerticalShare(item.align),
                    static_cast<float>(text->width), static_cast<float>(text->height)};
  // Text stays readable when its item is flipped or has a negative size.
  placed.at.flipX = placed.at.flipY = false;
  return placed;
}

void SdlDrawListRenderer::DrawText(const DrawItem& item) {
  const std::optional<TextPlacement> placed = PlaceText(item);
  if (!placed) return;
  const PixelRect& r = placed->at.rect;
  const SDL_FRect dst{r.x, r.y, r.w, r.h};
  const SDL_FPoint centre{placed->at.pivot.x - r.x, placed->at.pivot.y - r.y};
  kept_.Draw(placed->text.texture, dst, placed->at.degrees, centre, SDL_FLIP_NONE, ToSdl(item.color));
}

void SdlDrawListRenderer::DrawTriangles(const DrawItem& item) {
  const size_t count = item.vertices.size() / 3 * 3;
  if (count == 0) return;
  std::vector<SDL_Vertex> vertices(count);
  float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
  for (size_t i = 0; i < count; ++i) {
    const DrawVertex& v = item.vertices[i];
    const Vector2 at = view_.ToPixel(v.position);
    vertices[i] = {{at.x, at.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    xMin = std::min(xMin, at.x), xMax = std::max(xMax, at.x), yMin = std::min(yMin, at.y), yMax = std::max(yMax, at.y);
  }
  // The art is asked for at the pixel size of the triangles' bounds. Without a name, or when no
  // texture comes back, the triangles are drawn in their vertex colours alone.
  SDL_Texture* texture = item.art.empty() ? nullptr : art_->Get(item.art, xMax - xMin, yMax - yMin).texture;
  if (texture != nullptr) texture = twins_.WithAlpha(texture);
  if (texture != nullptr) Tint(texture, {255, 255, 255, 255});
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(count), nullptr, 0);
}

void SdlDrawListRenderer::DrawQuad(const Placement& p, const UvRect& uv, SDL_Texture* texture, const Color& color) {
  const SDL_Color c = ToSdl(color);
  // Flipping mirrors only the texture coordinate, not the position: with flipX the vertex at u
  // 0.25 samples the picture at 0.75. A partly filled bar thus keeps its filled side while its
  // picture is mirrored.
  auto vertex = [&](float u, float v) {
    const Vector2 at = OnTarget(p, {u, v});
    return SDL_Vertex{{at.x, at.y}, c, {p.flipX ? 1 - u : u, p.flipY ? 1 - v : v}};
  };
  const SDL_Vertex corners[4] = {vertex(uv.u0, uv.v0), vertex(uv.u1, uv.v0), vertex(uv.u1, uv.v1),
                                 vertex(uv.u0, uv.v1)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  if (texture != nullptr) Tint(texture, {255, 255, 255, 255});
  SDL_RenderGeometry(renderer_, texture, corners, 4, indices, 6);
}

void SdlDrawListRenderer::DrawFan(const Placement& p, SDL_Texture* texture, const Color& color, bool fromEnd,
                                  float amount) {
  const std::vector<Vector2> fan = RadialFillFan(amount, fromEnd);
  // Fewer than three points enclose no area, so nothing is drawn.
  if (fan.size() < 3) return;
  const SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(fan.size());
  for (const Vector2 uv : fan) {
    const Vector2 at = OnTarget(p, uv);
    vertices.push_back({{at.x, at.y}, c, {p.flipX ? 1 - uv.x : uv.x, p.flipY ? 1 - uv.y : uv.y}});
  }
  std::vector<int> indices;
  // Point 0 is shared by all the triangles: five points give (0,1,2), (0,2,3) and (0,3,4).
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  Tint(texture, {255, 255, 255, 255});
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

std::optional<PixelBox> SdlDrawListRenderer::ClipBox(const WorldRect& clip) const {
  const PixelRect r = view_.ToPixelRect(clip);
  const PixelBox box{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                     static_cast<int>(std::ceil(r.x + r.w)), static_cast<int>(std::ceil(r.y + r.h))};
  if (box.empty()) return std::nullopt;
  return box;
}

bool SdlDrawListRenderer::ApplyClip(const std::optional<WorldRect>& clip) {
  if (!clip) {
    if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    return true;
  }
  const std::optional<PixelBox> box = ClipBox(*clip);
  // Leaves clip_ and SDL's clip as they were, still in step for the next item.
  if (!box) return false;
  // Neighbouring items with the same clip share one SDL call.
  if (!clip_ || !(*clip_ == *clip)) {
    const SDL_Rect rect{box->x0, box->y0, box->x1 - box->x0, box->y1 - box->y0};
    SDL_RenderSetClipRect(renderer_, &rect);
    clip_ = clip;
  }
  return true;
}

}  // namespace engine
