// SdlAlphaTwins: opaque art held without an alpha channel (XRGB8888, which
// SDL's software renderer copies onto its window as plain memory; see
// SdlArtCache) goes through other pixel routines than art with one
// whenever it is not simply copied: faded, flipped, turned or partly
// filled, it would come out a shade different. Such draws take an ARGB8888
// twin of it instead, copied from it once and kept while it is drawn so,
// which blends exactly as the art did in the format it was made in.
// Textures with an alpha channel are drawn as they are. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlAlphaTwins {
 public:
  SdlAlphaTwins() = default;
  ~SdlAlphaTwins();
  SdlAlphaTwins(const SdlAlphaTwins&) = delete;
  SdlAlphaTwins& operator=(const SdlAlphaTwins&) = delete;

  void Init(SDL_Renderer* renderer);
  void Shutdown();  // frees every twin

  // texture itself when it has an alpha channel (or no twin can be made),
  // else its twin, blending, scaling as it does, untinted.
  [[nodiscard]] SDL_Texture* WithAlpha(SDL_Texture* texture);
  void EndFrame();  // forgets the twins that were not drawn since the last EndFrame

  [[nodiscard]] size_t kept() const { return twins_.size(); }

 private:
  struct Twin {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
  };
  [[nodiscard]] SDL_Texture* Make(SDL_Texture* source);

  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<uintptr_t, Twin> twins_;  // by TextureId of the art
  long frame_ = 0;
};

}  // namespace engine
