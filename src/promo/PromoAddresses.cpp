/*
 * Picks the address of each promotion descriptor: the run's base plus a fixed file name when a
 * base is set, otherwise the stored setting. Both public getters go through Address, which also
 * reports missing addresses once.
 */
#include "promo/PromoAddresses.h"

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace {

// Held inside a function, so it is constructed on first use, whatever the start-up order of other
// globals.
std::string& RunBase() {
  static std::string base;
  return base;
}

bool& NoneLogged() {
  static bool logged = false;
  return logged;
}

std::string Lookup(const char* key, const char* file) {
  return RunBase().empty() ? engine::Settings::GetString(key) : RunBase() + file;
}

// Both addresses are checked together, so the line names every one missing.
std::string Address(const char* key, const char* file) {
  // The flag is set only when something is missing, so while both addresses are present the check
  // repeats on later calls, and one that is emptied afterwards is still reported.
  if (!NoneLogged()) {
    const bool noCross = Lookup(PromoAddresses::kCrossPromoKey, "/cross-promo.json").empty();
    const bool noMore = Lookup(PromoAddresses::kMoreAppsKey, "/more-apps.json").empty();
    if (noCross || noMore) {
      NoneLogged() = true;
      const std::string missing = noCross && noMore ? std::string(PromoAddresses::kCrossPromoKey) + " and " +
                                                          PromoAddresses::kMoreAppsKey
                                  : noCross ? PromoAddresses::kCrossPromoKey
                                            : PromoAddresses::kMoreAppsKey;
      engine::Debug::Log("Promo: no " + missing + " set (nor --promo-url); " +
                         (noCross && noMore ? "nothing is downloaded" : "its descriptor is not downloaded"));
    }
  }
  return Lookup(key, file);
}

}  // namespace

void PromoAddresses::SetRunBase(const std::string& base) {
  // The file names begin with a slash, so trailing ones are cut: "BASE//" becomes "BASE" and gives
  // "BASE/more-apps.json". A base of slashes alone becomes empty and falls back to the settings.
  std::string trimmed = base;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  RunBase() = trimmed;
}

std::string PromoAddresses::CrossPromoUrl() { return Address(kCrossPromoKey, "/cross-promo.json"); }

std::string PromoAddresses::MoreAppsUrl() { return Address(kMoreAppsKey, "/more-apps.json"); }

void PromoAddresses::ResetForTests() {
  RunBase().clear();
  NoneLogged() = false;
}
