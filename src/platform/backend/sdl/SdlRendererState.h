// SdlRendererState: while one lives, a drawing into another target may
// change the renderer's target, clip and draw mode; it puts them back.
#pragma once
#include <SDL.h>

namespace engine {

class SdlRendererState {
 public:
  explicit SdlRendererState(SDL_Renderer* renderer) : renderer_(renderer) {
    target_ = SDL_GetRenderTarget(renderer);
    clipped_ = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &clip_);
    SDL_GetRenderDrawBlendMode(renderer, &blend_);
    SDL_GetRenderDrawColor(renderer, &r_, &g_, &b_, &a_);
  }
  ~SdlRendererState() {
    SDL_SetRenderTarget(renderer_, target_);  // a change of target drops the clip
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
    SDL_SetRenderDrawColor(renderer_, r_, g_, b_, a_);
  }
  SdlRendererState(const SdlRendererState&) = delete;
  SdlRendererState& operator=(const SdlRendererState&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_ = nullptr;
  bool clipped_ = false;
  SDL_Rect clip_{};
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
  Uint8 r_ = 0, g_ = 0, b_ = 0, a_ = 0;
};

}  // namespace engine
