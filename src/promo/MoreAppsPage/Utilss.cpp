/*
 * Maps list indexes to file names in the data folder and hands picture work to PromoImages, so the
 * handler's existence checks, downloads and sprites agree on one name per index.
 */
#include "promo/MoreAppsPage/Utilss.h"

#include "platform/storage/DataFolder.h"
#include "promo/PromoImages.h"

namespace Kip::MoreAppsPage {

std::string Utilss::IconFileName(int index) { return "MoreAppIcon_" + std::to_string(index) + ".png"; }

std::filesystem::path Utilss::GetSettingsFilePath() { return engine::DataFolder::Path(MORE_APPS_FILENAME); }

bool Utilss::ConfigFileExists() { return engine::DataFolder::Exists(MORE_APPS_FILENAME); }

std::filesystem::path Utilss::GetImagePath(int index) { return engine::DataFolder::Path(IconFileName(index)); }

std::optional<engine::Texture> Utilss::LoadPNG(const std::filesystem::path& filePath) {
  return PromoImages::LoadPNG(filePath);
}

engine::Sprite Utilss::SpriteFromTex2d(const std::optional<engine::Texture>& texture) {
  return PromoImages::SpriteFromTex2d(texture);
}

// A missing or undecodable icon file gives an empty sprite, not an error.
engine::Sprite Utilss::GetSprite(int index) { return SpriteFromTex2d(LoadPNG(GetImagePath(index))); }

}  // namespace Kip::MoreAppsPage
