/*
 * Fills the list in stages and keeps the stored descriptor current. Start adds the scene's
 * entries, then either draws the stored descriptor through updateUI or goes straight to a
 * download. A finished updateUI(false) starts the update check if none has run; the download
 * passes through updateMoreAppsPage and comes back to updateUI. The static _updatesChecked, set
 * before the download starts, keeps that circle from going round again. Items and icon files are
 * tied together by index, so _currentDesc has to be set before updateUI runs.
 */
#include "promo/MoreAppsHandler.h"

#include <algorithm>
#include <climits>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/StoreLink.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "promo/MoreAppsPage/ItemLoader.h"
#include "promo/MoreAppsPage/MoreAppsScrollController.h"
#include "promo/MoreAppsPage/Utilss.h"
#include "promo/PromoImages.h"
#include "promo/PromoJson.h"

using engine::Debug;
using Kip::MoreAppsPage::ItemLoader;
using Kip::MoreAppsPage::MoreAppsScrollController;
using Kip::MoreAppsPage::Utilss;

namespace {
constexpr float kLoaderLifetime = 0.1f;
}  // namespace

void MoreAppsHandler::MoreAppsDescriptor::Print() const {
  Debug::Log("Version: " + std::to_string(Version) + ", AppsCount: " + std::to_string(AppsCount));
}

void MoreAppsHandler::Start() {
  if (_moreAppsBtn != nullptr) _moreAppsBtn->gameObject()->SetActive(false);
  loadStaticItems();
  if (Utilss::ConfigFileExists()) {
    loadConfig();
    StartCoroutine("updateUI", updateUI(false));
  } else {
    // This path does not look at _updatesChecked, so while nothing is stored each Start tries the
    // download again.
    checkForUpdates();
  }
  if (logOn) Debug::Log("MoreAppsPage: data path: " + Utilss::GetSettingsFilePath().string());
}

MoreAppsScrollController* MoreAppsHandler::List() const {
  return gameObject()->GetComponent<MoreAppsScrollController>();
}

// Only ever shows the button; hiding it is left to Start. It runs after the static entries and
// again after updateUI, so whichever fills the list first reveals it.
void MoreAppsHandler::ShowButtonIfFilled() {
  MoreAppsScrollController* list = List();
  if (list != nullptr && list->ItemCount() >= 1 && _moreAppsBtn != nullptr)
    _moreAppsBtn->gameObject()->SetActive(true);
}

void MoreAppsHandler::loadStaticItems() {
  auto* loader = gameObject()->GetComponent<ItemLoader>();
  if (loader == nullptr) return;
  if (MoreAppsScrollController* list = List()) {
    for (const ItemLoader::ItemElement& app : loader->AndroidApps)
      list->AddItem({app.AppIcon, app.AppName, getBtnAction(app.AppId)});
  }
  ShowButtonIfFilled();
  StartCoroutine(DestroyLoaderLater());
}

engine::Routine MoreAppsHandler::DestroyLoaderLater() {
  co_await engine::WaitForSeconds{kLoaderLifetime};
  // Looked up again after the wait instead of keeping a pointer across it, as the component may be
  // gone by then.
  if (auto* loader = gameObject()->GetComponent<ItemLoader>()) engine::GameObject::Destroy(loader);
}

void MoreAppsHandler::loadConfig() {
  const std::optional<std::string> text = engine::DataFolder::ReadFile(Utilss::MORE_APPS_FILENAME);
  _currentDesc = text ? parseResponse(*text) : std::nullopt;
}

void MoreAppsHandler::checkForUpdates() {
  if (configFileUrl.empty()) return;  // no address: nothing to check (logged once by PromoAddresses)
  // Set before the result is known: a failed download is not tried again by a later updateUI.
  _updatesChecked = true;
  StartCoroutine("DownloadJsonDescriptor", DownloadJsonDescriptor());
}

engine::Routine MoreAppsHandler::DownloadJsonDescriptor() {
  const auto request = engine::WebDownloads::Get(configFileUrl, engine::WebDownloads::kDescriptorBytes);
  // The condition holds a bare pointer; the local request keeps its target alive until the wait is
  // over.
  co_await engine::WaitUntil{[done = request.get()] { return done->isDone(); }};
  if (!request->error().empty()) {
    Debug::LogError("MoreAppsPage: WWW error: " + request->error());
    co_return;
  }
  if (logOn) Debug::Log("MoreAppsPage: Descriptor downloaded");
  co_await updateMoreAppsPage(request->bytes());
}

// Accepts or refuses the descriptor as a whole. A missing "AppsList-Android" counts as an empty
// list, but a value there that is not an array, or one entry in the used part that is not an
// object, refuses everything. With 70 entries the first 64 are checked and used, and the other six
// only cause the warning.
std::optional<MoreAppsHandler::MoreAppsDescriptor> MoreAppsHandler::parseResponse(const std::string& json) {
  const engine::JsonParseResult parsed = engine::Json::Parse(json);
  const engine::JsonNode list = parsed.root[std::string(KEY_APPLIST) + KEY_ANDROID];
  bool ok = parsed.ok && parsed.root.IsObject() && (!parsed.root.Has(std::string(KEY_APPLIST) + KEY_ANDROID) || list.IsArray());
  const std::size_t used = ok ? std::min<std::size_t>(list.size(), kMaxApps) : 0;
  for (std::size_t i = 0; ok && i < used; ++i) ok = list.at(i).IsObject();
  if (!ok) {
    Debug::LogError("MoreAppsPage: Json parse error");
    return std::nullopt;
  }
  if (list.size() > used)
    Debug::LogWarning("MoreAppsPage: the descriptor lists " + std::to_string(list.size()) + " apps; only the first " +
                      std::to_string(kMaxApps) + " are shown");
  MoreAppsDescriptor descriptor;
  // TextOf comes first so that 3 and "3" both read as version 3; a missing or non-integer version
  // becomes 0.
  descriptor.Version = PromoJson::IntOf(PromoJson::TextOf(parsed.root[KEY_VERSION])).value_or(0);
  // Counts the items really parsed, not a number claimed by the server, so every index below
  // AppsCount is valid in Items.
  descriptor.AppsCount = static_cast<int>(used);
  for (std::size_t i = 0; i < used; ++i) descriptor.Items.push_back(parseItem(list.at(i)));
  return descriptor;
}

// A field that is absent becomes "", so an incomplete entry is kept, not refused.
MoreAppsHandler::AppItem MoreAppsHandler::parseItem(const engine::JsonNode& node) {
  return {PromoJson::TextOf(node["AppTitle"]), PromoJson::TextOf(node["IconUrl"]), PromoJson::TextOf(node["Id"])};
}

engine::Routine MoreAppsHandler::updateMoreAppsPage(std::string responseJson) {
  std::optional<MoreAppsDescriptor> fresh = parseResponse(responseJson);
  if (!fresh) {
    Debug::LogError("MoreAppsPage: Error parsing downloaded descriptor file");
    co_return;
  }
  if (Utilss::ConfigFileExists()) {
    // With no descriptor in memory, INT_MIN lets any version above it replace the stored file.
    const int oldVersion = _currentDesc ? _currentDesc->Version : INT_MIN;
    const int oldCount = _currentDesc ? _currentDesc->AppsCount : 0;
    if (fresh->Version > oldVersion) {
      // Going from 5 apps to 3 removes icons 3 and 4. The old count is read above because
      // _currentDesc is overwritten below.
      for (int i = fresh->AppsCount; i < oldCount; ++i)
        if (engine::DataFolder::Exists(Utilss::IconFileName(i))) engine::DataFolder::RemoveFile(Utilss::IconFileName(i));
      engine::DataFolder::WriteFile(Utilss::MORE_APPS_FILENAME, responseJson);
      _currentDesc = std::move(fresh);
      // Icon files are named by index, and the new list may have another app at the same index, so
      // each icon is fetched again.
      co_await updateUI(true);
    } else if (logOn) {
      Debug::Log("MoreAppsPag");
    }
    co_return;
  }
  if (logOn) Debug::Log("MoreAppsPage");
  engine::DataFolder::WriteFile(Utilss::MORE_APPS_FILENAME, responseJson);
  _currentDesc = std::move(fresh);
  co_await updateUI(false);
}

engine::Routine MoreAppsHandler::updateUI(bool forceReplace) {
  if (!_currentDesc) {
    Debug::LogError("MoreAppsPage");
    co_return;
  }
  MoreAppsScrollController* list = List();
  bool cleared = false;
  // A reason met again is counted, not logged again: a long list whose
  // icons all fail the same way says so in a few lines.
  std::set<std::string> failuresLogged;
  int failuresRepeated = 0;
  for (int i = 0; i < _currentDesc->AppsCount; ++i) {
    // Without forceReplace an icon already cached is reused, and only the absent ones are
    // downloaded.
    if (forceReplace || !engine::DataFolder::Exists(Utilss::IconFileName(i))) {
      PromoImages::PictureDownload download;
      co_await downloadImage(i, download);
      if (!download.stored) {
        // Ten icons failing alike log their reason once and leave failuresRepeated at 9. The
        // failed entry itself is left out of the list.
        if (!failuresLogged.insert(download.failure).second) {
          ++failuresRepeated;
        } else {
          if (!download.failure.empty()) Debug::LogError(download.failure);
          Debug::LogError("MoreAppsPage");
        }
        continue;
      }
    }
    if (list == nullptr) continue;
    engine::Sprite icon;
    co_await Utilss::GetSprite(i, icon);
    // Cleared only when the first new entry is ready, so the earlier entries stay visible during
    // the downloads and remain if no entry succeeds.
    if (!cleared) {
      list->ClearList();
      cleared = true;
    }
    // Taken after the last wait of the turn and used before the next, so no reference into
    // _currentDesc is held across a wait.
    const AppItem& item = _currentDesc->Items[static_cast<std::size_t>(i)];
    list->AddItem({icon, item.AppTitle, getBtnAction(item.Id)});
  }
  if (failuresRepeated > 0)
    Debug::LogError("MoreAppsPage: " + std::to_string(failuresRepeated) + " more icons failed as logged above");
  ShowButtonIfFilled();
  if (!forceReplace && !_updatesChecked) checkForUpdates();
}

engine::Routine MoreAppsHandler::downloadImage(int index, PromoImages::PictureDownload& icon) {
  return PromoImages::DownloadPicture(_currentDesc->Items[static_cast<std::size_t>(index)].IconUrl,
                                      Utilss::IconFileName(index), "MoreAppsPage", icon);
}

std::function<void()> MoreAppsHandler::getBtnAction(const std::string& id) {
  // The link is built now and owned by the function, so the button keeps working after the loader
  // or descriptor it came from is gone.
  return [link = engine::StoreLink::kMarketPrefix + id] { engine::StoreLink::Open(link); };
}
