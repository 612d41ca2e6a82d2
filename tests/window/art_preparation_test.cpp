// Art prepared ahead on the art cache's worker: it comes out as the picture
// drawn at once would, pixel for pixel; a picture drawn before its turn is
// never missing; a window size change drops what was made for the old one;
// and what the worker made is counted in the texture bytes once it is a
// texture. Drawn with SDL's software renderer into memory, no window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/sdl/SdlArtCache.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

constexpr int kTarget = 1024;

// Shapes, a gradient and soft edges, so two rasterisations differ if anything does.
std::string Picture(int width, int height) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return "<svg width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
         "\" xmlns=\"http://www.w3.org/2000/svg\"><defs><linearGradient id=\"g\"><stop offset=\"0\" "
         "stop-color=\"#2a6\"/><stop offset=\"1\" stop-color=\"#fd4\" stop-opacity=\"0.4\"/></linearGradient></defs>"
         "<rect width=\"" + w + "\" height=\"" + h + "\" rx=\"7\" fill=\"url(#g)\"/><circle cx=\"" +
         std::to_string(width / 3) + "\" cy=\"" + std::to_string(height / 2) + "\" r=\"" +
         std::to_string(height / 3) + "\" fill=\"#c33\" stroke=\"#123\" stroke-width=\"2\"/></svg>";
}

class ArtPreparationTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-prep-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    target = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    prepared.Init(renderer, folder, 4096);
    direct.Init(renderer, folder, 4096);
    for (int i = 0; i < 6; ++i) std::ofstream(folder / ("Art" + std::to_string(i) + ".svg")) << Picture(60 + 40 * i, 40 + 30 * i);
  }
  void TearDown() override {
    prepared.Shutdown();
    direct.Shutdown();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    std::filesystem::remove_all(folder);
  }
  static std::string Name(int i) { return "Art" + std::to_string(i); }
  static int Side(int i) { return 50 + 70 * i; }  // shown sizes, several buckets apart

  // Lets the worker finish and turns everything it made into textures.
  void FinishPreparation() {
    while (prepared.preparing()) std::this_thread::yield();
    while (prepared.AdvancePreparation()) {
    }
  }
  // The texture's pixels, copied unblended onto a cleared target.
  std::vector<uint32_t> Pixels(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect at{0, 0, w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<uint32_t> pixels{static_cast<uint32_t>(w), static_cast<uint32_t>(h)};
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target->pixels) + y * target->pitch);
      pixels.insert(pixels.end(), row, row + w);
    }
    return pixels;
  }

  std::filesystem::path folder;
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SdlArtCache prepared, direct;
};

TEST_F(ArtPreparationTest, ArtMadeAheadIsTheArtMadeWhenDrawn) {
  for (int i = 0; i < 6; ++i) prepared.PrepareAhead(Name(i), Side(i), Side(i));
  FinishPreparation();
  const size_t made = prepared.textureBytes();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(Name(i));
    const SdlArtCache::Art ahead = prepared.Get(Name(i), Side(i), Side(i));
    const SdlArtCache::Art now = direct.Get(Name(i), Side(i), Side(i));
    ASSERT_FALSE(ahead.placeholder);
    ASSERT_FALSE(now.placeholder);
    EXPECT_EQ(ahead.opaque, now.opaque);
    EXPECT_EQ(Pixels(ahead.texture), Pixels(now.texture));
  }
  // Every texture was made ahead: drawing made none.
  EXPECT_EQ(prepared.textureBytes(), made);
  EXPECT_EQ(prepared.textureBytes(), direct.textureBytes());
  EXPECT_FALSE(Debug::Contains("Video:", LogLevel::Warning));
}

// However far the worker got (queued, under way, finished, uploaded), a
// draw gets the real picture at once.
TEST_F(ArtPreparationTest, ArtDrawnBeforeItIsReadyIsNeverAPlaceholder) {
  for (int i = 0; i < 6; ++i) prepared.PrepareAhead(Name(i), Side(i), Side(i));
  for (int i = 5; i >= 0; --i) {
    SCOPED_TRACE(Name(i));
    const SdlArtCache::Art art = prepared.Get(Name(i), Side(i), Side(i));
    ASSERT_FALSE(art.placeholder);
    EXPECT_EQ(Pixels(art.texture), Pixels(direct.Get(Name(i), Side(i), Side(i)).texture));
  }
  FinishPreparation();  // whatever the worker still finishes is not kept twice
  EXPECT_EQ(prepared.textureBytes(), direct.textureBytes());
}

TEST_F(ArtPreparationTest, ASizeChangeDropsWhatWasPreparedForTheOldSize) {
  const size_t empty = prepared.textureBytes();  // the placeholder alone
  for (int i = 0; i < 6; ++i) prepared.PrepareAhead(Name(i), Side(i), Side(i));
  prepared.DropRasterised();
  FinishPreparation();
  EXPECT_EQ(prepared.textureBytes(), empty);
  // Preparing again after the change works as before.
  prepared.PrepareAhead(Name(3), 300, 300);
  FinishPreparation();
  const SdlArtCache::Art art = prepared.Get(Name(3), 300, 300);
  int w = 0, h = 0;
  SDL_QueryTexture(art.texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(prepared.textureBytes(), empty + static_cast<size_t>(w) * h * 4);
  EXPECT_EQ(Pixels(art.texture), Pixels(direct.Get(Name(3), 300, 300).texture));
}

// A room left behind gives up its picture at screen size; its thumbnail stays.
TEST_F(ArtPreparationTest, ReleasingLargeArtKeepsItsSmallSizes) {
  const SdlArtCache::Art small = prepared.Get(Name(5), 64, 64);
  const size_t withSmall = prepared.textureBytes();
  ASSERT_FALSE(prepared.Get(Name(5), 900, 900).placeholder);
  ASSERT_GT(prepared.textureBytes(), withSmall);
  prepared.ReleaseLarge(Name(5));
  prepared.ReleaseLarge("NeverLoaded");
  EXPECT_EQ(prepared.textureBytes(), withSmall);
  EXPECT_EQ(prepared.Get(Name(5), 64, 64).texture, small.texture);
  EXPECT_EQ(Pixels(prepared.Get(Name(5), 900, 900).texture), Pixels(direct.Get(Name(5), 900, 900).texture));
}

TEST_F(ArtPreparationTest, ArtNotWorthPreparingIsNotQueued) {
  ASSERT_FALSE(direct.Get(Name(1), 120, 120).placeholder);
  direct.PrepareAhead(Name(1), 120, 120);  // made already
  direct.PrepareAhead("NoSuchArt", 64, 64);
  EXPECT_FALSE(direct.preparing());
  EXPECT_FALSE(direct.AdvancePreparation());
  EXPECT_TRUE(Debug::Contains("missing art 'NoSuchArt'", LogLevel::Warning));
}

}  // namespace
