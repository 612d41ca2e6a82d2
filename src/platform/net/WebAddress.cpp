// The address rule both download backends keep before anything goes out:
// only http and https, whatever the case of the scheme.
#include <algorithm>
#include <cctype>

#include "platform/net/WebRequest.h"

namespace engine {
namespace {

bool HasWebScheme(const std::string& url) {
  const std::size_t colon = url.find("://");
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
}

}  // namespace

std::shared_ptr<WebRequest> WebDownloads::NewRequest(const std::string& url) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  if (!HasWebScheme(url)) {
    request->error_ = "refused \"" + url + "\": only http and https addresses are downloaded";
    request->done_ = true;
  }
  return request;
}

}  // namespace engine
