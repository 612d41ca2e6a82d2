// Downloaded pictures, header and body, as a window decodes them: the
// texture decoding checks the header, then SDL_image decodes the body into a
// texture of the art cache (on SDL's software renderer, so no window is
// needed). A picture that decodes has the size its header gave, within the
// limit; one that does not is logged.
#include <SDL.h>

#include "fuzz/FuzzSupport.h"
#include "platform/backend/sdl/SdlArtCache.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/Texture.h"

namespace {

// One renderer and cache for the run, as the window keeps one.
engine::SdlArtCache& Cache() {
  static engine::SdlArtCache* cache = [] {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = target != nullptr ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (renderer == nullptr) fuzz::Broken("SDL's software renderer starts");
    auto* made = new engine::SdlArtCache;
    made->Init(renderer, {}, 4096);
    engine::Textures::SetDecoder(
        [made](const std::string& key, std::string_view bytes) { return made->LoadBytes(key, bytes); });
    return made;
  }();
  return *cache;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  (void)Cache();
  const std::string_view bytes = fuzz::Bytes(data, size);
  const auto texture = engine::Textures::Decode("promo:fuzz", bytes);
  if (!texture) {
    fuzz::Require(!engine::Debug::Lines().empty(), "a refused picture is logged");
    return 0;
  }
  const auto header = engine::ReadPictureSize(bytes);
  fuzz::Require(header && header->width == texture->width && header->height == texture->height,
                "a decoded picture has its header's size");
  fuzz::Require(texture->width <= engine::Textures::kMaxSide && texture->height <= engine::Textures::kMaxSide,
                "a decoded picture is within the limit");
  return 0;
}
