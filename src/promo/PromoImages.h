// PromoImages: the picture steps both promotion parts share: a cached file
// decoded into a texture, the texture made a sprite (pivot at the centre,
// 40 pixels per unit), and a downloaded picture decoded in full before it
// is cached. Every decode runs away from the main thread and within a time
// budget (PictureDecoding), so a hostile picture never holds a frame; a
// routine waits for it. The cache is written only after the decode, so
// the data folder only ever holds pictures that decode and a
// picture that does not leaves the cached one as it was.
// Depends on the engine's Texture decoding, PictureDecoding, WebDownloads,
// DataFolder and Log.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace PromoImages {

// The file decoded on the worker into a texture keyed by its name; none
// when it does not exist or does not decode (logged).
engine::Routine LoadPNG(std::filesystem::path filePath, std::optional<engine::Texture>& texture);
[[nodiscard]] engine::Sprite SpriteFromTex2d(const std::optional<engine::Texture>& texture);  // empty for none

// How a picture download ended: stored in the data folder, or the line
// that says why not (the caller logs it, so a list of many can tell a
// repeated reason once).
struct PictureDownload {
  bool stored = false;
  std::string failure;  // "" once stored
};

// Downloads the picture at url, decodes it in full and, when it decoded,
// caches it as fileName in the data folder; result says how it ended, its
// failure lines begin with tag.
engine::Routine DownloadPicture(std::string url, std::string fileName, std::string tag, PictureDownload& result);

}  // namespace PromoImages
