// StoreLink: the package id check and the desktop's web-page stand-in.
// Depends on UrlOpener and Log.
#include "platform/net/StoreLink.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/net/UrlOpener.h"

namespace engine {
namespace {

constexpr size_t kMaxIdBytes = 255;

#if defined(__ANDROID__)
constexpr bool kMarketLinksWork = true;
#else
constexpr bool kMarketLinksWork = false;
#endif

}  // namespace

bool StoreLink::IsPackageId(const std::string& id) {
  if (id.empty() || id.size() > kMaxIdBytes) return false;
  // The unsigned type matters: isalnum is undefined for negative values, which bytes above 127
  // would give where char is signed.
  for (unsigned char c : id)
    if (!std::isalnum(c) && c != '_' && c != '.') return false;
  return true;
}

std::string StoreLink::AddressFor(const std::string& marketLink) {
  if (kMarketLinksWork) return marketLink;
  // Cuts by length without comparing, so the link must already start with kMarketPrefix; Open
  // checks that first. The link for com.a.b becomes kWebPrefix followed by com.a.b.
  return kWebPrefix + marketLink.substr(std::string(kMarketPrefix).size());
}

bool StoreLink::Open(const std::string& marketLink) {
  const std::string prefix = kMarketPrefix;
  // A link without the prefix yields an empty id, which IsPackageId refuses, so one test covers
  // both cases.
  const std::string id = marketLink.rfind(prefix, 0) == 0 ? marketLink.substr(prefix.size()) : std::string();
  if (!IsPackageId(id)) {
    Debug::LogWarning("Store: refused the link \"" + marketLink + "\" (not a store link with a package id)");
    return false;
  }
  const std::string address = AddressFor(marketLink);
  if (address != marketLink) Debug::Log("Store: opening the web page " + address + " for " + marketLink);
  return OpenURL(address);
}

}  // namespace engine
