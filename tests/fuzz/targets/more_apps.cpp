// The more-apps descriptor, downloaded or read back from the data folder:
// the game's parse gives a list it can build the page and icon files from,
// or refuses it after a log line; a version text is a whole decimal number
// or no version at all.
#include <cctype>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/storage/DataFolder.h"
#include "promo/MoreAppsHandler.h"
#include "promo/MoreAppsPage/Utilss.h"
#include "promo/PromoJson.h"

using Kip::MoreAppsPage::Utilss;

namespace {

bool IsDecimal(const std::string& text) {
  size_t at = text[0] == '+' || text[0] == '-' ? 1 : 0;
  if (at == text.size()) return false;
  for (; at < text.size(); ++at)
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  const std::string text(fuzz::Bytes(data, size));
  const auto descriptor = MoreAppsHandler::parseResponse(text);
  if (descriptor) {
    fuzz::Require(descriptor->AppsCount >= 0 && static_cast<size_t>(descriptor->AppsCount) == descriptor->Items.size(),
                  "a descriptor counts its entries");
    for (int i = 0; i < descriptor->AppsCount && i < 4; ++i)
      fuzz::Require(engine::DataFolder::IsPlainName(Utilss::IconFileName(i)), "an icon file name stays in the folder");
  } else {
    fuzz::Require(engine::Debug::Contains("MoreAppsPage: Json parse error", engine::LogLevel::Error),
                  "a refused descriptor is logged");
  }
  if (const auto version = PromoJson::IntOf(text))
    fuzz::Require(IsDecimal(text) && std::to_string(*version) == std::to_string(std::stoll(text)),
                  "a version is a whole decimal number");
  return 0;
}
