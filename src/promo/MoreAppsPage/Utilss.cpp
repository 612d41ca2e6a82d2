/*
 * Maps list indexes and the descriptor's name to paths in the data folder, and loads an icon by
 * chaining GetImagePath, LoadPNG and SpriteFromTex2d; the decoding itself is done by PromoImages.
 */
#include "promo/MoreAppsPage/Utilss.h"

#include "platform/storage/DataFolder.h"
#include "promo/PromoImages.h"

namespace Kip::MoreAppsPage {

std::string Utilss::IconFileName(int index) { return "MoreAppIcon_" + std::to_string(index) + ".png"; }

std::filesystem::path Utilss::GetSettingsFilePath() { return engine::DataFolder::Path(MORE_APPS_FILENAME); }

bool Utilss::ConfigFileExists() { return engine::DataFolder::Exists(MORE_APPS_FILENAME); }

std::filesystem::path Utilss::GetImagePath(int index) { return engine::DataFolder::Path(IconFileName(index)); }

engine::Routine Utilss::LoadPNG(std::filesystem::path filePath, std::optional<engine::Texture>& texture) {
  return PromoImages::LoadPNG(std::move(filePath), texture);
}

engine::Sprite Utilss::SpriteFromTex2d(const std::optional<engine::Texture>& texture) {
  return PromoImages::SpriteFromTex2d(texture);
}

engine::Routine Utilss::GetSprite(int index, engine::Sprite& sprite) {
  std::optional<engine::Texture> texture;
  co_await LoadPNG(GetImagePath(index), texture);
  // Runs whether or not a texture was loaded, so an unreadable icon gives an empty sprite and the
  // caller can still list the entry.
  sprite = SpriteFromTex2d(texture);
}

}  // namespace Kip::MoreAppsPage
