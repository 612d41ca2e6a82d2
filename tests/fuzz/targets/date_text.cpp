// Date texts as the daily reward stores the last visit ("VremeQuit") and
// reads it back, in every culture the game knows: a text that parses is a
// valid date whose own text parses back to it, the reward calendar answers
// for it, and any locale name maps to a known culture.
#include <string>

#include "frontend/DailyRewardCalendar.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/DateTime.h"

namespace {

// The calendar rule on a stored visit: the same day shows nothing, the next
// calendar day goes on with the streak, and every day shown is 1 to 6.
void CheckCalendar(const engine::DateTime& stored) {
  fuzz::Require(DailyRewardCalendar::Compare(stored, stored) == RewardVisit::SameDay, "the same day shows nothing");
  const engine::DateTime tomorrow = stored.AddDays(1);
  if (tomorrow.IsValid())
    fuzz::Require(DailyRewardCalendar::Compare(tomorrow, stored) == RewardVisit::NextDay, "the next day goes on");
  for (const int days : {-400, -31, -1, 2, 29, 366}) {
    const engine::DateTime today = stored.AddDays(days);
    if (!today.IsValid()) continue;
    const RewardVisit visit = DailyRewardCalendar::Compare(today, stored);
    if (visit == RewardVisit::SameDay) continue;
    for (int day = 0; day <= DailyRewardCalendar::kLastDay; ++day) {
      const int next = DailyRewardCalendar::NextRewardDay(visit, day);
      fuzz::Require(next >= 1 && next <= DailyRewardCalendar::kLastDay, "a reward day shown is 1 to 6");
    }
  }
}

}  // namespace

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
    CheckCalendar(parsed);
  }
  const std::string fromLocale = engine::DateTime::CultureFromLocale(text);
  fuzz::Require(fromLocale == "en-US" || fromLocale == "en-GB" || fromLocale == "de-DE" || fromLocale == "sr-Latn",
                "a locale maps to a known culture");
  return 0;
}
