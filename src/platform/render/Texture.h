// Texture: a picture decoded from bytes (a downloaded PNG) into a texture
// the backend draws under its key; a Sprite names that key. The game calls
// Decode, or FromDecoded with pixels a PictureJob decoded off the main
// thread; the application installs the video backend's decoder and
// uploader (SDL_image and SDL textures in a window). Without one, as headless and in tests, the
// picture is only measured from its header, which is all the engine needs.
// Pictures wider or taller than kMaxSide, and others the bytes alone show
// to be unfit (PictureChecks), are refused before any decoder sees them.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/PictureDecoding.h"
#include "platform/render/PixelSize.h"
#include "platform/render/Sprite.h"

namespace engine {

struct Texture {
  std::string key;  // what a Sprite's art names
  int width = 0, height = 0;
};

// Decodes bytes into the texture under key (replacing one of that key);
// its pixel size, or nullopt after a log line.
using TextureDecoder = std::function<std::optional<PixelSize>(const std::string& key, std::string_view bytes)>;

// Makes the texture under key from straight RGBA pixels decoded elsewhere;
// its pixel size, or nullopt after a log line.
using TextureUploader = std::function<std::optional<PixelSize>(const std::string& key, const DecodedPicture& picture)>;

class Textures {
 public:
  static constexpr int kMaxSide = 2048;

  static void SetDecoder(TextureDecoder decoder);  // empty: measure only
  [[nodiscard]] static std::optional<Texture> Decode(const std::string& key, std::string_view bytes);  // nullopt + log line
  static void SetUploader(TextureUploader uploader);  // empty: measure only
  // The texture of a picture a PictureJob decoded in full (nullopt when it
  // did not); only the upload runs here, on the main thread.
  [[nodiscard]] static std::optional<Texture> FromDecoded(const std::string& key, const DecodedPicture& picture);
  // A sprite over the whole texture, pivot at the centre, 40 pixels per unit.
  [[nodiscard]] static Sprite SpriteOf(const Texture& texture);
};

}  // namespace engine
