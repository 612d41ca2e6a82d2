// Utils: the cross-promotion's colour parsing and its cached picture
// "Kip_Cross_Promo_Image.png" in the data folder.
// Depends on DataFolder and PromoImages.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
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
  // The routines below decode away from the main thread; wait for them.
  static engine::Routine LoadPNG(std::filesystem::path filePath, std::optional<engine::Texture>& texture);
  [[nodiscard]] static engine::Sprite SpriteFromTex2d(const std::optional<engine::Texture>& texture);
  static engine::Routine GetSprite(std::filesystem::path path, engine::Sprite& sprite);
  static engine::Routine GetPromoSprite(engine::Sprite& sprite);
};

}  // namespace Kip::CrossPromo
