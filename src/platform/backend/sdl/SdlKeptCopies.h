// SdlKeptCopies: turned, flipped and scaled copies of textures for SDL's
// software renderer, kept while they are drawn frame after frame. That
// renderer scales and turns a picture afresh, into a newly allocated one,
// for every such copy it draws: a crooked picture, a stain lying at an
// angle or an icon drawn a little under its texture's size costs that each
// frame although it never changes. The same copy drawn in two frames in a
// row is made once more into a texture of its own (by SDL itself, so every
// pixel is the one SDL would draw) and from then on copied 1:1 with the
// caller's tint. A copy seen once (an animation) is drawn directly, so a
// moving picture pays nothing extra; so is a scaled copy a clip cuts, which
// SDL scales from the part of the picture the clip leaves. Leaves the
// renderer's target, clip and draw mode as it found them. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_FPoint;
struct SDL_Color;

namespace engine {

class SdlKeptCopies {
 public:
  SdlKeptCopies() = default;
  ~SdlKeptCopies();
  SdlKeptCopies(const SdlKeptCopies&) = delete;
  SdlKeptCopies& operator=(const SdlKeptCopies&) = delete;

  void Init(SDL_Renderer* renderer);
  void Shutdown();  // frees every kept copy

  // As SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, &centre,
  // flip) with the texture tinted by tint; flip is an SDL_RendererFlip.
  void Draw(SDL_Texture* texture, const SDL_FRect& dst, double degrees, const SDL_FPoint& centre, int flip,
            const SDL_Color& tint);
  void EndFrame();  // forgets the copies that were not drawn since the last EndFrame

  [[nodiscard]] size_t kept() const;  // copies held as textures of their own

 private:
  // TextureId, the whole-pixel size SDL draws it at, the turn, its centre
  // and the flip (kStretched: scaled, neither turned nor flipped).
  using Key = std::tuple<uintptr_t, int, int, double, float, float, int>;
  static constexpr int kStretched = -1;
  struct Kept {
    SDL_Texture* texture = nullptr;  // null until seen in a second frame
    int dx = 0, dy = 0;              // its top-left from where SDL puts the copy's unturned corner
    long lastUsed = 0;
    bool refused = false;  // the renderer would not make it: drawn directly while it is drawn
  };

  bool MakeTurned(Kept& kept, SDL_Texture* source, int w, int h, double degrees, const SDL_FPoint& centre, int flip);
  bool MakeStretched(Kept& kept, SDL_Texture* source, int w, int h);
  [[nodiscard]] bool Clipped(const SDL_FRect& dst, int w, int h) const;  // a clip cuts the copy

  SDL_Renderer* renderer_ = nullptr;
  bool canKeep_ = false;
  std::map<Key, Kept> copies_;
  long frame_ = 0;
};

}  // namespace engine
