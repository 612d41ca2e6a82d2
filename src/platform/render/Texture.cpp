// Textures: the byte checks in front of whichever decoder is installed.
// Depends on PictureChecks, PictureHeader and Log.
#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/render/PictureChecks.h"
#include "platform/render/PictureHeader.h"

namespace engine {
namespace {
// Built on the first call and empty until SetDecoder fills it, so the order of static
// initialisation does not matter.
TextureDecoder& Slot() {
  static TextureDecoder decoder;
  return decoder;
}
TextureUploader& UploaderSlot() {
  static TextureUploader uploader;
  return uploader;
}
}  // namespace

void Textures::SetDecoder(TextureDecoder decoder) { Slot() = std::move(decoder); }

std::optional<Texture> Textures::Decode(const std::string& key, std::string_view bytes) {
  const std::string refusal = WhyNotDecodable(bytes);
  if (!refusal.empty()) {
    Debug::LogWarning("Texture: '" + key + "' " + refusal + "; refused");
    return std::nullopt;
  }
  const std::optional<PixelSize> header = ReadPictureSize(bytes);
  // An installed decoder has the last word: its nullopt is passed on, and the header size does not
  // stand in for it.
  const std::optional<PixelSize> decoded = Slot() ? Slot()(key, bytes) : header;
  if (!decoded) return std::nullopt;
  return Texture{key, decoded->width, decoded->height};
}

void Textures::SetUploader(TextureUploader uploader) { UploaderSlot() = std::move(uploader); }

std::optional<Texture> Textures::FromDecoded(const std::string& key, const DecodedPicture& picture) {
  if (!picture.refusal.empty()) return std::nullopt;
  // With no uploader, or no pixels in the picture, nothing is uploaded and the size already in the
  // picture is used.
  const std::optional<PixelSize> made =
      UploaderSlot() && !picture.rgba.empty() ? UploaderSlot()(key, picture) : std::optional<PixelSize>(picture.size);
  if (!made) return std::nullopt;
  return Texture{key, made->width, made->height};
}

// At 40 pixels per unit an 80 by 20 texture becomes a sprite of 2 by 0.5 units; one without pixels
// becomes the empty sprite.
Sprite Textures::SpriteOf(const Texture& texture) {
  return Sprite::FromPixels(texture.key, texture.width, texture.height, Sprite::kImagePixelsPerUnit);
}

}  // namespace engine
