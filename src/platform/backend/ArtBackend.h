// ArtBackend: a backend's third job, making the game's art ready to draw:
// the SVG art by name, ahead of time or in spare time, and pictures from
// files, bytes or decoded pixels as textures under a key. A backend that
// draws nothing keeps only sizes (the null backend).
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ArtPreparation.h"
#include "platform/render/PictureDecoding.h"
#include "platform/render/PixelSize.h"

namespace engine {

using ProgressCallback = std::function<void(float done)>;  // 0..1

class ArtBackend {
 public:
  virtual ~ArtBackend() = default;

  // Makes art ready to draw ahead of time, calling progress after each name.
  virtual void Preload(const std::vector<std::string>& artNames, const ProgressCallback& progress) = 0;
  // Makes art ready a little at a time in the spare time of later frames, in
  // this order; a picture drawn before its turn is made when first drawn.
  virtual void PrepareInBackground(std::vector<std::string> artNames) { (void)artNames; }
  // Makes art ready at the sizes it will be drawn, before its first frame
  // and off the main thread where it can; later frames make the textures.
  virtual void PrepareAhead(const std::vector<ArtRequest>& requests) { (void)requests; }
  // Whether art waits to be made in spare time (PrepareInBackground,
  // PrepareAhead): a host that rests between frames keeps them coming.
  [[nodiscard]] virtual bool hasSpareTimeWork() const { return false; }
  // Decodes a picture file (PNG, JPEG) into a texture drawn under the art
  // name key; its pixel size, or nullopt and a log line.
  virtual std::optional<PixelSize> LoadTextureFromFile(const std::string& key, const std::filesystem::path& file) = 0;
  // The same from bytes in memory (a downloaded picture); a texture of that
  // key is replaced. A backend that draws nothing may keep this default.
  virtual std::optional<PixelSize> LoadTextureFromBytes(const std::string& /*key*/, std::string_view /*bytes*/) {
    return std::nullopt;
  }
  // The same from straight RGBA pixels decoded off the main thread.
  virtual std::optional<PixelSize> LoadTextureFromPixels(const std::string& /*key*/, const DecodedPicture& picture) {
    return picture.size;
  }
  // The bytes the art's textures hold now, for the memory figures; a
  // backend that keeps no textures holds none.
  [[nodiscard]] virtual uint64_t textureBytes() const { return 0; }
};

}  // namespace engine
