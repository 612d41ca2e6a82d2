/*
 * Builds the set of ad ids by starting from the built-in defaults and letting stored settings
 * replace them one by one. Each stored value must pass the form check for its kind, so one bad
 * entry costs only its own override.
 */
#include "promo/AdIds.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace {

// The length cap bounds what a stored setting can bring in. The character is taken as unsigned
// because isdigit is undefined for negative values.
[[nodiscard]] bool AllDigits(std::string_view s) {
  return !s.empty() && s.size() <= 32 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "ca-app-pub-" + digits + separator + digits.
[[nodiscard]] bool IsPrimaryId(const std::string& id, char separator) {
  constexpr std::string_view kPrefix = "ca-app-pub-";
  if (id.rfind(kPrefix, 0) != 0) return false;
  const std::string_view rest = std::string_view(id).substr(kPrefix.size());
  // Cutting at the first separator is enough: "ca-app-pub-12~34~5" leaves "34~5", which AllDigits
  // refuses. A missing separator or an empty half fails as well.
  const size_t cut = rest.find(separator);
  return cut != std::string_view::npos && AllDigits(rest.substr(0, cut)) && AllDigits(rest.substr(cut + 1));
}

// The field must already hold its default, since an absent key or a refused value leaves it
// untouched.
void Override(std::string& field, const char* key, bool (*valid)(const std::string&)) {
  if (!engine::Settings::HasKey(key)) return;
  const std::string stored = engine::Settings::GetString(key);
  if (valid(stored)) field = stored;
  else engine::Debug::LogWarning(std::string("AdsManager: the stored ") + key + " is not a valid id; the default is kept");
}

}  // namespace

bool IsPrimaryAppId(const std::string& id) { return IsPrimaryId(id, '~'); }
bool IsPrimaryUnitId(const std::string& id) { return IsPrimaryId(id, '/'); }

bool IsVideoNetId(const std::string& id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-';
  });
}

AdIds AdIds::Load() {
  AdIds ids;
  Override(ids.adMobAppID, kAppIdKey, IsPrimaryAppId);
  Override(ids.bannerAdMobId, kBannerIdKey, IsPrimaryUnitId);
  Override(ids.interstitalAdMobId, kInterstitialIdKey, IsPrimaryUnitId);
  Override(ids.videoAdMobId, kVideoIdKey, IsPrimaryUnitId);
  Override(ids.videoNetGameId, kVideoNetGameIdKey, IsVideoNetId);
  Override(ids.videoNetVideoPlacementId, kVideoNetPlacementKey, IsVideoNetId);
  return ids;
}
