// MoreAppsHandler: fills the more-apps page from, in order of preference, a
// downloaded descriptor (with its icons), the stored copy of the last one
// accepted, and the scene's own entries (ItemLoader). A downloaded
// descriptor replaces the stored one only when its "Version" is higher; the
// surplus icon files of a shorter list are deleted. The page's opening
// button stays hidden until the list has an entry. Once a descriptor is
// stored, the update check runs once per run (_updatesChecked).
// Sits with ItemLoader and MoreAppsScrollController on one object.
// Depends on WebDownloads, DataFolder, StoreLink, the JSON reader and Utilss.
// Main thread only; icons download one after another.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/json/Json.h"
#include "platform/render/Sprite.h"
#include "promo/PromoImages.h"
#include "promo/PromoJson.h"

namespace engine {
class Button;
}  // namespace engine

namespace Kip::MoreAppsPage {
class MoreAppsScrollController;
}  // namespace Kip::MoreAppsPage

class MoreAppsHandler : public engine::Behaviour {
 public:
  static constexpr const char* KEY_VERSION = "Version";
  static constexpr const char* KEY_APPLIST = "AppsList";
  static constexpr const char* KEY_ANDROID = "-Android";
  static constexpr const char* KEY_IOS = "-iOS";
  // The most entries a descriptor's list gives the page, and so the most
  // icons cached; a longer list is cut here, with a warning, before any
  // entry is looked at.
  static constexpr int kMaxApps = 64;

  using AppItem = PromoJson::AppItem;

  struct MoreAppsDescriptor {
    int Version = 0;
    int AppsCount = 0;
    std::vector<AppItem> Items;
    void Print() const;  // a diagnostic; nothing calls it
  };

  struct ItemContainer {
    engine::Sprite sprite;
    std::string appName;
    std::function<void()> btnAction;
  };

  static inline bool _updatesChecked = false;

  bool logOn = false;
  engine::Button* _moreAppsBtn = nullptr;
  std::string configFileUrl;  // "" downloads nothing
  std::optional<MoreAppsDescriptor> _currentDesc;

  void Start() override;

  // A descriptor, or none after "MoreAppsPage: Json parse error".
  [[nodiscard]] static std::optional<MoreAppsDescriptor> parseResponse(const std::string& json);
  [[nodiscard]] static AppItem parseItem(const engine::JsonNode& node);
  [[nodiscard]] static std::function<void()> getBtnAction(const std::string& id);

 private:
  void loadStaticItems();
  void loadConfig();
  void checkForUpdates();
  void ShowButtonIfFilled();
  engine::Routine DestroyLoaderLater();
  engine::Routine DownloadJsonDescriptor();
  engine::Routine updateMoreAppsPage(std::string responseJson);
  engine::Routine updateUI(bool forceReplace);
  engine::Routine downloadImage(int index, PromoImages::PictureDownload& icon);
  [[nodiscard]] Kip::MoreAppsPage::MoreAppsScrollController* List() const;
};
