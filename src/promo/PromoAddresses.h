// PromoAddresses: where the two promotion descriptors are downloaded from.
// They are the settings "CrossPromoUrl" and "MoreAppsUrl"; a run started
// with --promo-url BASE uses BASE + "/cross-promo.json" and BASE +
// "/more-apps.json" instead, without storing them. With neither set nothing
// is downloaded, and one information line per run says so.
// Depends on Settings and Log.
#pragma once
#include <string>

class PromoAddresses {
 public:
  PromoAddresses() = delete;

  static constexpr const char* kCrossPromoKey = "CrossPromoUrl";
  static constexpr const char* kMoreAppsKey = "MoreAppsUrl";

  static void SetRunBase(const std::string& base);  // "" goes back to the settings
  [[nodiscard]] static std::string CrossPromoUrl();
  [[nodiscard]] static std::string MoreAppsUrl();
  static void ResetForTests();  // forgets the run base and that the line was logged
};
