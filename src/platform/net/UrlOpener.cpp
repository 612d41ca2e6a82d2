/*
 * One process-wide opener lives behind Slot and starts as a recording one, so OpenURL works before
 * any backend is installed. OpenURL hands the address to whichever opener is current and logs the
 * outcome.
 */
#include "platform/net/UrlOpener.h"

#include "platform/core/Log.h"

namespace engine {
namespace {
std::unique_ptr<UrlOpener>& Slot() {
  static std::unique_ptr<UrlOpener> opener = std::make_unique<RecordingUrlOpener>();
  return opener;
}
}  // namespace

bool RecordingUrlOpener::Open(const std::string& url) {
  opened_.push_back(url);
  return true;
}

void SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
  // The previous opener is destroyed here, so references from CurrentUrlOpener must not be kept
  // across this call.
  Slot() = opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>();
}

UrlOpener& CurrentUrlOpener() { return *Slot(); }

bool OpenURL(const std::string& url) {
  if (CurrentUrlOpener().Open(url)) {
    Debug::Log("Url: opened " + url);
    return true;
  }
  Debug::LogWarning("Url: could not open " + url);
  return false;
}

}  // namespace engine
