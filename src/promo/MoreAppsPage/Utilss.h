// Utilss: the more-apps page's files in the data folder: the stored
// descriptor "Kip_MoreApps.json" and the icons "MoreAppIcon_<i>.png". The
// icon names are made from list indexes, never from the descriptor's text,
// so a server cannot name a file outside the folder.
// Depends on DataFolder and PromoImages.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace Kip::MoreAppsPage {

class Utilss {
 public:
  Utilss() = delete;

  static constexpr const char* MORE_APPS_FILENAME = "Kip_MoreApps.json";

  [[nodiscard]] static std::string IconFileName(int index);  // "MoreAppIcon_" + index + ".png"
  [[nodiscard]] static std::filesystem::path GetSettingsFilePath();
  [[nodiscard]] static bool ConfigFileExists();
  [[nodiscard]] static std::filesystem::path GetImagePath(int index);
  // The routines below decode away from the main thread; wait for them.
  static engine::Routine LoadPNG(std::filesystem::path filePath, std::optional<engine::Texture>& texture);
  [[nodiscard]] static engine::Sprite SpriteFromTex2d(const std::optional<engine::Texture>& texture);
  static engine::Routine GetSprite(int index, engine::Sprite& sprite);
};

}  // namespace Kip::MoreAppsPage
