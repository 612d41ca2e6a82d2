// The cross-promotion descriptor as the makers' server sends it: the
// game's descriptor parse gives a descriptor with colours the pop-up can use
// or refuses it after a log line, for any text.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "promo/CrossPromo/CrossPromoController.h"
#include "promo/CrossPromo/Utils.h"

using Kip::CrossPromo::CrossPromoController;

namespace {

bool IsChannel(float c) { return c >= 0 && c <= 1; }
bool IsColour(const engine::Color& c) { return IsChannel(c.r) && IsChannel(c.g) && IsChannel(c.b) && IsChannel(c.a); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  const std::string text(fuzz::Bytes(data, size));
  const auto descriptor = CrossPromoController::ParseResponse(text);
  if (descriptor) {
    fuzz::Require(IsColour(descriptor->FrameColor) && IsColour(descriptor->NewTextColor) &&
                      IsColour(descriptor->PlayBtnColor) && IsColour(descriptor->PlayBtnTextColor),
                  "a descriptor's colours are colours");
  } else {
    fuzz::Require(engine::Debug::Contains("CrossPromo: descriptor parse error", engine::LogLevel::Error),
                  "a refused descriptor is logged");
  }
  // The colour reader on its own, on the raw text.
  if (const auto colour = Kip::CrossPromo::Utils::HexStrToColor(text))
    fuzz::Require(IsColour(*colour), "a colour text gives a colour");
  return 0;
}
