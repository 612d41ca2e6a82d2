// What SDL's software renderer draws from textures of our own making must
// be exactly what it draws without them, on both target formats the game
// draws into (the window's XRGB8888 and the captures' RGBA32). Turned and
// scaled copies kept between frames, for art in each format the game makes:
// a turn that changes every frame is never kept, one no longer drawn is let
// go, a scaled copy a clip cuts is drawn directly.
// Alpha twins of opaque art held without alpha: every way such art is
// blended comes out as it did from the art in the format it was made in.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlAlphaTwins.h"
#include "platform/backend/sdl/SdlKeptCopies.h"

using namespace engine;

namespace {

constexpr int kTargetSize = 160;

// A picture with soft, see-through parts, so a wrong blend or a shifted
// pixel shows. Opaque pictures are held as XRGB8888, others in the format
// they were made in (RGBA32 from SVG art, ARGB8888 from text).
SDL_Texture* MakePicture(SDL_Renderer* renderer, Uint32 format, int size, Uint8 seed, bool opaque = false) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, format);
  opaque = opaque || !SDL_ISPIXELFORMAT_ALPHA(format);
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < size; ++x) {
      const int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
      const Uint8 alpha = opaque ? 255 : static_cast<Uint8>(std::min(255, edge * 40));
      row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 255 / size), static_cast<Uint8>(seed + y * 3),
                           static_cast<Uint8>((x ^ y) * 4), alpha);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

struct Turn {
  const char* what;
  Uint32 artFormat;
  int artSize;
  SDL_FRect dst;
  double degrees;
  SDL_FPoint centre;
  int flip;
  SDL_Color tint;
  bool keeps = true;
  SDL_Rect clip{};  // none when empty
};

const Turn kTurns[] = {
    {"at its own size", SDL_PIXELFORMAT_RGBA32, 64, {40, 50, 64, 64}, -15, {32, 32}, SDL_FLIP_NONE, {255, 255, 255, 255}},
    {"scaled and faded", SDL_PIXELFORMAT_RGBA32, 96, {30.5f, 20.7f, 85.33f, 85.33f}, 28, {42.7f, 42.7f}, SDL_FLIP_NONE,
     {200, 180, 255, 128}},
    {"nearly upside down and flipped", SDL_PIXELFORMAT_RGBA32, 96, {50, 40, 74.67f, 74.67f}, -170, {37.3f, 37.3f},
     SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}},
    {"flipped only", SDL_PIXELFORMAT_RGBA32, 64, {20, 20, 64, 64}, 0, {32, 32}, SDL_FLIP_VERTICAL, {255, 255, 255, 255}},
    {"a quarter turn, scaled", SDL_PIXELFORMAT_RGBA32, 96, {60.2f, 40, 67.66f, 64}, 90, {33.8f, 32}, SDL_FLIP_NONE,
     {255, 255, 255, 255}},
    {"opaque, about its corner, off the left", SDL_PIXELFORMAT_RGB888, 64, {-20.4f, 60, 64, 64}, 33, {0, 0},
     SDL_FLIP_NONE, {255, 255, 255, 255}},
    {"text-like, off the bottom left", SDL_PIXELFORMAT_ARGB8888, 48, {-30.6f, 130.2f, 48, 48}, 45, {24, 24},
     SDL_FLIP_NONE, {250, 220, 40, 255}},
    {"upright, scaled down", SDL_PIXELFORMAT_RGBA32, 96, {30.3f, 40.8f, 85.33f, 64}, 0, {42, 32}, SDL_FLIP_NONE,
     {255, 255, 255, 255}},
    {"upright, scaled up, faded, off the top right", SDL_PIXELFORMAT_ARGB8888, 48, {120.5f, -10.2f, 60.7f, 58}, 0,
     {30, 29}, SDL_FLIP_NONE, {255, 200, 255, 100}},
    {"upright at its own size: SDL copies it anyway", SDL_PIXELFORMAT_RGBA32, 64, {20, 20, 64, 64}, 0, {32, 32},
     SDL_FLIP_NONE, {255, 255, 255, 255}, false},
    {"upright, scaled, inside a clip", SDL_PIXELFORMAT_RGBA32, 96, {30, 30, 84, 84}, 0, {42, 42}, SDL_FLIP_NONE,
     {255, 255, 255, 255}, true, {20, 20, 100, 100}},
    {"upright, scaled, cut by a clip", SDL_PIXELFORMAT_RGBA32, 96, {30, 30, 84, 84}, 0, {42, 42}, SDL_FLIP_NONE,
     {255, 255, 255, 255}, false, {50, 20, 100, 60}},
    {"turned, cut by a clip", SDL_PIXELFORMAT_RGBA32, 96, {30, 30, 84, 84}, 30, {42, 42}, SDL_FLIP_NONE,
     {255, 255, 255, 255}, true, {50, 20, 100, 60}},
};

class SoftwareCopiesTest : public ::testing::TestWithParam<Uint32> {
 protected:
  void SetUp() override {
    target = SDL_CreateRGBSurfaceWithFormat(0, kTargetSize, kTargetSize, 32, GetParam());
    ASSERT_NE(target, nullptr);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    turns.Init(renderer);
    twins.Init(renderer);
  }
  void TearDown() override {
    turns.Shutdown();
    twins.Shutdown();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  // Stripes of colour under every draw, so blending shows.
  void Background() {
    SDL_RenderFlush(renderer);
    for (int i = 0; i < 8; ++i) {
      const SDL_Rect band{0, i * kTargetSize / 8, kTargetSize, kTargetSize / 8};
      SDL_FillRect(target, &band, SDL_MapRGB(target->format, static_cast<Uint8>(i * 30), 90, static_cast<Uint8>(200 - i * 20)));
    }
  }
  std::vector<Uint8> Pixels() {
    SDL_RenderFlush(renderer);
    const auto* p = static_cast<const Uint8*>(target->pixels);
    return {p, p + static_cast<size_t>(target->pitch) * target->h};
  }
  void Clip(const Turn& t) { SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&t.clip) ? nullptr : &t.clip); }
  std::vector<Uint8> DrawnBySdl(SDL_Texture* texture, const Turn& t) {
    Background();
    Clip(t);
    SDL_SetTextureColorMod(texture, t.tint.r, t.tint.g, t.tint.b);
    SDL_SetTextureAlphaMod(texture, t.tint.a);
    SDL_RenderCopyExF(renderer, texture, nullptr, &t.dst, t.degrees, &t.centre, static_cast<SDL_RendererFlip>(t.flip));
    return Pixels();
  }
  std::vector<Uint8> DrawnByTurns(SDL_Texture* texture, const Turn& t) {
    Background();
    Clip(t);
    turns.Draw(texture, t.dst, t.degrees, t.centre, t.flip, t.tint);
    return Pixels();
  }

  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SdlKeptCopies turns;
  SdlAlphaTwins twins;
};

using KeptCopiesTest = SoftwareCopiesTest;
using AlphaTwinsTest = SoftwareCopiesTest;

}  // namespace

TEST_P(KeptCopiesTest, AKeptCopyDrawsExactlyWhatSdlDraws) {
  for (const Turn& t : kTurns) {
    SCOPED_TRACE(t.what);
    SDL_Texture* texture = MakePicture(renderer, t.artFormat, t.artSize, 40);
    const std::vector<Uint8> expected = DrawnBySdl(texture, t);
    EXPECT_TRUE(DrawnByTurns(texture, t) == expected);  // first seen: drawn directly
    turns.EndFrame();
    EXPECT_TRUE(DrawnByTurns(texture, t) == expected);  // seen again: kept, and drawn from the copy
    EXPECT_EQ(turns.kept(), t.keeps ? 1u : 0u);
    turns.EndFrame();
    // A tint of its own each frame still uses the kept turn.
    Turn faded = t;
    faded.tint.a = 90;
    EXPECT_TRUE(DrawnByTurns(texture, faded) == DrawnBySdl(texture, faded));
    EXPECT_EQ(turns.kept(), t.keeps ? 1u : 0u);
    turns.EndFrame();
    turns.EndFrame();  // a frame without it lets it go
    EXPECT_EQ(turns.kept(), 0u);
    SDL_DestroyTexture(texture);
  }
}

TEST_P(KeptCopiesTest, ATurnThatMovesEveryFrameIsNeverKept) {
  SDL_Texture* texture = MakePicture(renderer, SDL_PIXELFORMAT_RGBA32, 64, 40);
  Turn t = kTurns[0];
  for (int frame = 0; frame < 5; ++frame) {
    t.degrees = 10 + frame;
    EXPECT_TRUE(DrawnByTurns(texture, t) == DrawnBySdl(texture, t));
    turns.EndFrame();
  }
  EXPECT_EQ(turns.kept(), 0u);
  SDL_DestroyTexture(texture);
}

// A texture freed and another made in its place (often at the same address)
// is a new picture: nothing kept for the old one may show.
TEST_P(KeptCopiesTest, ANewTextureNeverShowsAnOldOnesTurn) {
  const Turn& t = kTurns[0];
  SDL_Texture* old = MakePicture(renderer, SDL_PIXELFORMAT_RGBA32, 64, 40);
  (void)DrawnByTurns(old, t);
  turns.EndFrame();
  (void)DrawnByTurns(old, t);
  ASSERT_EQ(turns.kept(), 1u);
  SDL_DestroyTexture(old);
  SDL_Texture* fresh = MakePicture(renderer, SDL_PIXELFORMAT_RGBA32, 64, 200);
  turns.EndFrame();
  EXPECT_TRUE(DrawnByTurns(fresh, t) == DrawnBySdl(fresh, t));
  turns.EndFrame();
  EXPECT_TRUE(DrawnByTurns(fresh, t) == DrawnBySdl(fresh, t));
  SDL_DestroyTexture(fresh);
}

// Opaque art as the art cache makes it for the software renderer: the
// RGBA32 picture SDL_image gives, converted to XRGB8888.
TEST_P(AlphaTwinsTest, OpaqueArtWithoutAlphaBlendsAsItDidWithIt) {
  SDL_Texture* made = MakePicture(renderer, SDL_PIXELFORMAT_RGBA32, 64, 70, true);
  SDL_Texture* held = MakePicture(renderer, SDL_PIXELFORMAT_RGB888, 64, 70);
  Uint32 format = 0;
  SDL_QueryTexture(held, &format, nullptr, nullptr, nullptr);
  ASSERT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB888));
  struct Draw {
    const char* what;
    SDL_FRect dst;
    double degrees;
    int flip;
    Uint8 alpha;
    bool partly;  // through SDL_RenderGeometry, as a bar filled part way
    bool tinted;
  };
  const Draw draws[] = {
      {"faded", {10, 10, 64, 64}, 0, SDL_FLIP_NONE, 128, false, false},
      {"faded, scaled and tinted", {-5.5f, 20.2f, 101.3f, 90.7f}, 0, SDL_FLIP_NONE, 77, false, true},
      {"flipped", {30, 30, 64, 64}, 0, SDL_FLIP_HORIZONTAL, 255, false, false},
      {"turned and faded", {30, 30, 64, 64}, 20, SDL_FLIP_NONE, 200, false, true},
      {"partly, faded", {20, 20, 48, 64}, 0, SDL_FLIP_NONE, 128, true, false},
  };
  const auto draw = [&](SDL_Texture* texture, const Draw& d) {
    Background();
    const Uint8 g = d.tinted ? 230 : 255, b = d.tinted ? 200 : 255;
    SDL_SetTextureColorMod(texture, 255, g, b);
    SDL_SetTextureAlphaMod(texture, d.alpha);
    if (d.partly) {
      const SDL_Color c{255, g, b, d.alpha};
      const SDL_Vertex v[4] = {{{d.dst.x, d.dst.y}, c, {0, 0}},
                               {{d.dst.x + d.dst.w, d.dst.y}, c, {0.75f, 0}},
                               {{d.dst.x + d.dst.w, d.dst.y + d.dst.h}, c, {0.75f, 1}},
                               {{d.dst.x, d.dst.y + d.dst.h}, c, {0, 1}}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
    } else {
      const SDL_FPoint centre{d.dst.w / 2, d.dst.h / 2};
      SDL_RenderCopyExF(renderer, texture, nullptr, &d.dst, d.degrees, &centre, static_cast<SDL_RendererFlip>(d.flip));
    }
    return Pixels();
  };
  for (const Draw& d : draws) {
    SCOPED_TRACE(d.what);
    const std::vector<Uint8> expected = draw(made, d);
    EXPECT_TRUE(draw(twins.WithAlpha(held), d) == expected);
  }
  EXPECT_FALSE(draw(held, draws[0]) == draw(made, draws[0]));  // why the twin exists
  EXPECT_EQ(twins.kept(), 1u);
  EXPECT_EQ(twins.WithAlpha(made), made);  // art with alpha needs none
  twins.EndFrame();
  twins.EndFrame();
  EXPECT_EQ(twins.kept(), 0u);
  SDL_DestroyTexture(made);
  SDL_DestroyTexture(held);
}

INSTANTIATE_TEST_SUITE_P(Targets, AlphaTwinsTest, ::testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32),
                         [](const auto& info) { return info.param == SDL_PIXELFORMAT_RGB888 ? "Window" : "Capture"; });
INSTANTIATE_TEST_SUITE_P(Targets, KeptCopiesTest, ::testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32),
                         [](const auto& info) { return info.param == SDL_PIXELFORMAT_RGB888 ? "Window" : "Capture"; });
