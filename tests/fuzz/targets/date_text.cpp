// Date texts as the game stores and reads them back, in every culture it
// knows: a text that parses is a valid date whose own text parses back to
// it, and any locale name maps to a known culture.
#include <string>

#include "FuzzSupport.h"
#include "platform/core/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  const std::string text(fuzz::Bytes(data, size));
  for (const char* culture : {"en-US", "en-GB", "de-DE", "sr-Latn"}) {
    engine::DateTime::SetCulture(culture);
    engine::DateTime parsed;
    if (!engine::DateTime::TryParseCulture(text, parsed)) continue;
    fuzz::Require(parsed.IsValid(), "a parsed date is valid");
    engine::DateTime again;
    fuzz::Require(engine::DateTime::TryParseCulture(parsed.ToCultureString(), again) && again == parsed,
                  "a parsed date's own text parses back to it");
  }
  const std::string fromLocale = engine::DateTime::CultureFromLocale(text);
  fuzz::Require(fromLocale == "en-US" || fromLocale == "en-GB" || fromLocale == "de-DE" || fromLocale == "sr-Latn",
                "a locale maps to a known culture");
  return 0;
}
