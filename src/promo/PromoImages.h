// PromoImages: the picture steps both promotion parts share: a cached file
// decoded into a texture, the texture made a sprite (pivot at the centre,
// 40 pixels per unit), and the check a downloaded picture must pass before
// it is cached, so the data folder only ever holds pictures that decode.
// Depends on the engine's Texture decoding, WebDownloads, DataFolder and Log.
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
// True when the bytes are a picture the game can show (PNG or JPEG, at
// most 2048 x 2048); logs why not under tag otherwise.
[[nodiscard]] bool IsShowable(std::string_view bytes, const std::string& tag);
// Downloads the picture at url and caches it as fileName in the data folder
// when it is showable; stored says whether it was. Failures are logged
// under tag. Only a picture the game can show replaces a cached one.
engine::Routine DownloadPicture(std::string url, std::string fileName, std::string tag, bool& stored);

}  // namespace PromoImages
