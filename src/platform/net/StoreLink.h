// StoreLink: opens an app's store page from its package id through the URL
// opener. Ids come from downloaded descriptors, so only the usual package
// id shape (letters, digits, "_" and ".") is opened; anything else is
// logged and dropped. A phone opens "market://details?id=" + id; on the
// desktop no program answers "market://" links, so the store's web page for
// the same id is opened instead, and the log says which one was.
#pragma once
#include <string>

namespace engine {

class StoreLink {
 public:
  static constexpr const char* kMarketPrefix = "market://details?id=";
  static constexpr const char* kWebPrefix = "https://play.google.com/store/apps/details?id=";

  [[nodiscard]] static bool IsPackageId(const std::string& id);  // 1 to 255 of [A-Za-z0-9_.]
  // The address this platform opens for a store link ("market://details?id=" + id).
  [[nodiscard]] static std::string AddressFor(const std::string& marketLink);
  static bool Open(const std::string& marketLink);  // false (and a log line) when refused or not opened
};

}  // namespace engine
