// PromoImages: the picture steps both promotion parts share: a cached file
// decoded into a texture, the texture made a sprite (pivot at the centre,
// 40 pixels per unit), and a downloaded picture decoded in full, away from
// the main thread and within a time budget (PictureDecoding), before it is
// cached, so the data folder only ever holds pictures that decode and a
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

// The file decoded into a texture keyed by its path; none when it does not
// exist or does not decode (logged).
[[nodiscard]] std::optional<engine::Texture> LoadPNG(const std::filesystem::path& filePath);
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
