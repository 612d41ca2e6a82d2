#include "platform/backend/sdl/SdlKeptCopies.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/SdlRendererState.h"
#include "platform/backend/sdl/SdlTextureId.h"

namespace engine {
namespace {

void Tint(SDL_Texture* texture, const SDL_Color& c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

SdlKeptCopies::~SdlKeptCopies() { Shutdown(); }

void SdlKeptCopies::Init(SDL_Renderer* renderer) {
  Shutdown();
  // A GPU turns a copy for free and samples it its own way; there every
  // turn is drawn directly, as it is where nothing can be drawn off-screen.
  SDL_RendererInfo info{};
  const Uint32 needed = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
  renderer_ = renderer;
  canKeep_ = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & needed) == needed;
}

void SdlKeptCopies::Shutdown() {
  for (auto& [key, turned] : copies_)
    if (turned.texture != nullptr) SDL_DestroyTexture(turned.texture);
  copies_.clear();
}

void SdlKeptCopies::Draw(SDL_Texture* texture, const SDL_FRect& dst, double degrees, const SDL_FPoint& centre,
                         int flip, const SDL_Color& tint) {
  Tint(texture, tint);
  const auto direct = [&] {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, degrees, &centre, static_cast<SDL_RendererFlip>(flip));
  };
  // A copy that does not blend would need its see-through corners cleared.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (!canKeep_ || SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return direct();
  constexpr float kFar = 1 << 20;  // beyond any target; NaN fails every test
  const auto near = [&](float v) { return std::fabs(v) < kFar; };
  if (!std::isfinite(degrees) || !near(dst.x) || !near(dst.y) || !near(dst.w) || !near(dst.h) || !near(centre.x) ||
      !near(centre.y))
    return direct();
  // The whole-pixel size and corner are SDL's own truncations of dst.
  const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
  if (w <= 0 || h <= 0) return direct();
  // Neither turned nor flipped, SDL copies it (its own test): only a
  // linearly scaled copy is worth keeping.
  const bool upright = flip == SDL_FLIP_NONE && static_cast<int>(degrees / 360) == degrees / 360;
  if (upright) {
    int sw = 0, sh = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_QueryTexture(texture, nullptr, nullptr, &sw, &sh);
    if ((sw == w && sh == h) || SDL_GetTextureScaleMode(texture, &scale) != 0 || scale != SDL_ScaleModeLinear ||
        Clipped(dst, w, h))
      return direct();
  }
  const Key key = upright ? Key{TextureId(texture), w, h, 0.0, 0.0f, 0.0f, kStretched}
                          : Key{TextureId(texture), w, h, degrees, centre.x, centre.y, flip};
  const auto [it, fresh] = copies_.try_emplace(key);
  Kept& kept = it->second;
  const bool drawnInAnEarlierFrame = !fresh && kept.lastUsed < frame_;
  kept.lastUsed = frame_;
  if (kept.texture == nullptr) {
    if (!drawnInAnEarlierFrame || kept.refused) return direct();
    kept.refused = upright ? !MakeStretched(kept, texture, w, h) : !MakeTurned(kept, texture, w, h, degrees, centre, flip);
    if (kept.refused) return direct();
  }
  Tint(kept.texture, tint);
  int tw = 0, th = 0;
  SDL_QueryTexture(kept.texture, nullptr, nullptr, &tw, &th);
  const SDL_FRect at{static_cast<float>(static_cast<int>(dst.x) + kept.dx),
                     static_cast<float>(static_cast<int>(dst.y) + kept.dy), static_cast<float>(tw),
                     static_cast<float>(th)};
  SDL_RenderCopyF(renderer_, kept.texture, nullptr, &at);
}

// SDL scales a copy a clip cuts from the part of the picture that shows, so
// the whole picture scaled and then cut is not the same.
bool SdlKeptCopies::Clipped(const SDL_FRect& dst, int w, int h) const {
  if (SDL_RenderIsClipEnabled(renderer_) != SDL_TRUE) return false;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  return x < clip.x || y < clip.y || x + w > clip.x + clip.w || y + h > clip.y + clip.h;
}

bool SdlKeptCopies::MakeStretched(Kept& kept, SDL_Texture* source, int w, int h) {
  // In the source's format, as SDL scales into before it blends the result.
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
  SDL_Texture* made = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (made == nullptr) return false;
  {
    const SdlRendererState keep(renderer_);
    if (SDL_SetRenderTarget(renderer_, made) != 0) {
      SDL_DestroyTexture(made);
      return false;
    }
    // Unblended and untinted, SDL scales it straight into the target.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    Tint(source, {255, 255, 255, 255});
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  kept.texture = made;
  return true;
}

bool SdlKeptCopies::MakeTurned(Kept& kept, SDL_Texture* source, int w, int h, double degrees,
                               const SDL_FPoint& centre, int flip) {
  // The turned rectangle's bounds about its centre (SDL turns clockwise on
  // screen), with room to spare: SDL's own box lies inside, and what is
  // left over stays fully transparent, which blends as nothing.
  constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
  const double a = degrees * kRadiansPerDegree, c = std::cos(a), s = std::sin(a);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
    const double dx = x - centre.x, dy = y - centre.y;
    const double tx = centre.x + dx * c - dy * s, ty = centre.y + dx * s + dy * c;
    x0 = std::min(x0, tx), x1 = std::max(x1, tx), y0 = std::min(y0, ty), y1 = std::max(y1, ty);
  }
  constexpr int kMargin = 2;
  const int left = static_cast<int>(std::floor(x0)) - kMargin, top = static_cast<int>(std::floor(y0)) - kMargin;
  const int width = static_cast<int>(std::ceil(x1)) + kMargin - left;
  const int height = static_cast<int>(std::ceil(y1)) + kMargin - top;

  // SDL turns a 32-bit texture with alpha drawn at its own size as it is,
  // and copies any other into an ARGB8888 picture first; the kept copy has
  // the format of the picture SDL turned, so it blends through the same
  // pixel routine.
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  int sw = 0, sh = 0;
  SDL_QueryTexture(source, &format, nullptr, &sw, &sh);
  const bool turnedAsItIs = sw == w && sh == h && SDL_BITSPERPIXEL(format) == 32 &&
                            SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 && SDL_ISPIXELFORMAT_ALPHA(format);
  if (!turnedAsItIs) format = SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* made = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (made == nullptr) return false;
  {
    const SdlRendererState keep(renderer_);
    if (SDL_SetRenderTarget(renderer_, made) != 0) {
      SDL_DestroyTexture(made);
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Unblended onto nothing, SDL lays its turned picture down unchanged.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    Tint(source, {255, 255, 255, 255});
    const SDL_FRect at{static_cast<float>(-left), static_cast<float>(-top), static_cast<float>(w),
                       static_cast<float>(h)};
    SDL_RenderCopyExF(renderer_, source, nullptr, &at, degrees, &centre, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  kept.texture = made;
  kept.dx = left;
  kept.dy = top;
  return true;
}

void SdlKeptCopies::EndFrame() {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.lastUsed < frame_) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

size_t SdlKeptCopies::kept() const {
  return static_cast<size_t>(
      std::count_if(copies_.begin(), copies_.end(), [](const auto& entry) { return entry.second.texture != nullptr; }));
}

}  // namespace engine
