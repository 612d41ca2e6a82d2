// Utils: the cross-promotion's colour parsing and its cached picture
// "Kip_Cross_Promo_Image.png" in the data folder.
// Depends on DataFolder and PromoImages.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace Kip::CrossPromo {

class Utils {
 public:
  Utils() = delete;

  static constexpr const char* kImageFileName = "Kip_Cross_Promo_Image.png";

  // "RRGGBB" or "RRGGBBAA" after every "0x" and "#" is removed; none when
  // fewer than six characters remain or a digit read is not hexadecimal.
  [[nodiscard]] static std::optional<engine::Color> HexStrToColor(std::string hex);
  [[nodiscard]] static std::filesystem::path GetImagePath();
  [[nodiscard]] static std::optional<engine::Texture> LoadPNG(const std::filesystem::path& filePath);
  [[nodiscard]] static engine::Sprite SpriteFromTex2d(const std::optional<engine::Texture>& texture);
  [[nodiscard]] static engine::Sprite GetSprite(const std::filesystem::path& path);
  [[nodiscard]] static engine::Sprite GetPromoSprite();
};

}  // namespace Kip::CrossPromo
