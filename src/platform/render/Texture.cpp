// Textures: the header check in front of whichever decoder is installed.
// Depends on PictureHeader and Log.
#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/render/PictureHeader.h"

namespace engine {
namespace {
// Holds the one decoder shared by all calls; it starts empty, which Decode() takes as measure
// only.
TextureDecoder& Slot() {
  static TextureDecoder decoder;
  return decoder;
}
}  // namespace

void Textures::SetDecoder(TextureDecoder decoder) { Slot() = std::move(decoder); }

std::optional<Texture> Textures::Decode(const std::string& key, std::string_view bytes) {
  const std::optional<PixelSize> header = ReadPictureSize(bytes);
  if (!header) {
    Debug::LogWarning("Texture: '" + key + "' is not a PNG or JPEG picture");
    return std::nullopt;
  }
  // ReadPictureSize() accepts sides up to 16384, so this tighter limit is still needed: a 3000 x
  // 1000 picture passes the header check and is refused here.
  if (header->width > kMaxSide || header->height > kMaxSide) {
    Debug::LogWarning("Texture: '" + key + "' is " + std::to_string(header->width) + " x " +
                      std::to_string(header->height) + " pixels, over the " + std::to_string(kMaxSide) + " x " +
                      std::to_string(kMaxSide) + " limit; refused");
    return std::nullopt;
  }
  // An installed decoder's size wins over the header's, since it describes the texture that was
  // really made.
  const std::optional<PixelSize> decoded = Slot() ? Slot()(key, bytes) : header;
  // Silent here because a TextureDecoder logs its own failures.
  if (!decoded) return std::nullopt;
  return Texture{key, decoded->width, decoded->height};
}

Sprite Textures::SpriteOf(const Texture& texture) {
  return Sprite::FromPixels(texture.key, texture.width, texture.height, Sprite::kImagePixelsPerUnit);
}

}  // namespace engine
