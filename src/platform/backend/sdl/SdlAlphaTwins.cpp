/*
 * Swaps textures without alpha for cached ARGB8888 copies at draw time. WithAlpha looks the source
 * up by its TextureId, has Make render a copy on first use and stamps the entry with the current
 * frame number. EndFrame drops entries with older stamps, then advances the number. Init must come
 * first, since Make creates its targets on that renderer.
 */
#include "platform/backend/sdl/SdlAlphaTwins.h"

#include <SDL.h>

#include "platform/backend/sdl/SdlRendererState.h"
#include "platform/backend/sdl/SdlTextureId.h"

namespace engine {

SdlAlphaTwins::~SdlAlphaTwins() { Shutdown(); }

void SdlAlphaTwins::Init(SDL_Renderer* renderer) {
  Shutdown();
  renderer_ = renderer;
}

// Must run while the renderer still lives, because SDL destroys a renderer's textures along with
// it.
void SdlAlphaTwins::Shutdown() {
  for (auto& [id, twin] : twins_)
    if (twin.texture != nullptr) SDL_DestroyTexture(twin.texture);
  twins_.clear();
}

SDL_Texture* SdlAlphaTwins::WithAlpha(SDL_Texture* texture) {
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || SDL_ISPIXELFORMAT_ALPHA(format) ||
      SDL_ISPIXELFORMAT_FOURCC(format))
    return texture;
  const auto [it, fresh] = twins_.try_emplace(TextureId(texture));
  // A failed Make leaves a null entry, so later draws use the source without retrying until
  // EndFrame drops it.
  if (fresh) it->second.texture = Make(texture);
  it->second.lastUsed = frame_;
  return it->second.texture != nullptr ? it->second.texture : texture;
}

SDL_Texture* SdlAlphaTwins::Make(SDL_Texture* source) {
  int w = 0, h = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &w, &h);
  SDL_Texture* twin = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (twin == nullptr) return nullptr;
  {
    const SdlRendererState keep(renderer_);
    if (SDL_SetRenderTarget(renderer_, twin) != 0) {
      SDL_DestroyTexture(twin);
      return nullptr;
    }
    // A plain copy: the colours as they are, every alpha opaque.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    // Unblended, the copy overwrites the new target, whose pixels start undefined.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, blend);
  }
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(source, &scale);
  SDL_SetTextureScaleMode(twin, scale);
  SDL_SetTextureBlendMode(twin, SDL_BLENDMODE_BLEND);
  return twin;
}

void SdlAlphaTwins::EndFrame() {
  for (auto it = twins_.begin(); it != twins_.end();) {
    // A twin stamped 7 survives frame 7's EndFrame and goes at frame 8's unless drawn again.
    if (it->second.lastUsed < frame_) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = twins_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine
