// DateTime culture text: the general form of each supported culture, round
// trips through format and parse, a table of texts every parser must refuse,
// and how the culture is taken from the locale environment.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

using engine::DateTime;

namespace {

// The current culture is static state shared by the whole process, so the fixture saves it before
// each test and puts it back afterwards. A test that calls SetCulture without this fixture would
// leave its culture set for the tests that run after it.
class CultureTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = DateTime::Culture(); }
  void TearDown() override { DateTime::SetCulture(saved_); }

 private:
  std::string saved_;
};

// Walked by the round-trip test alone. A culture added here is checked for losing nothing, but its
// exact text is pinned only by rows of its own in kFormatted and kBad.
const char* const kCultures[] = {"en-US", "en-GB", "de-DE", "sr-Latn"};

struct Formatted {
  const char* culture;
  DateTime value;
  const char* text;
};

// The en-US rows pin the 12-hour clock: hour 0 is written 12 AM, hour 12 is 12 PM and hour 21 is 9
// PM. Year 987 shows the year padded to four digits. Day and month are padded in en-GB and de-DE
// but not in en-US or sr-Latn, while sr-Latn still pads the hour, so 9 becomes 09.
const Formatted kFormatted[] = {
    {"en-US", {2026, 12, 23, 10, 45, 33}, "12/23/2026 10:45:33 AM"},
    {"en-US", {2026, 1, 5, 21, 5, 3}, "1/5/2026 9:05:03 PM"},
    {"en-US", {2026, 1, 5, 0, 0, 0}, "1/5/2026 12:00:00 AM"},
    {"en-US", {2026, 1, 5, 12, 0, 0}, "1/5/2026 12:00:00 PM"},
    {"en-US", {987, 7, 4, 23, 59, 59}, "7/4/0987 11:59:59 PM"},
    {"en-GB", {2026, 12, 23, 10, 45, 33}, "23/12/2026 10:45:33"},
    {"en-GB", {2026, 1, 5, 21, 5, 3}, "05/01/2026 21:05:03"},
    {"en-GB", {2026, 1, 5, 0, 0, 0}, "05/01/2026 00:00:00"},
    {"de-DE", {2026, 12, 23, 10, 45, 33}, "23.12.2026 10:45:33"},
    {"de-DE", {2026, 1, 5, 21, 5, 3}, "05.01.2026 21:05:03"},
    {"sr-Latn", {2026, 12, 23, 10, 45, 33}, "23.12.2026. 10:45:33"},
    {"sr-Latn", {2026, 1, 5, 9, 5, 3}, "5.1.2026. 09:05:03"},
};

TEST_F(CultureTest, FormatsAndParsesTheGeneralForm) {
  for (const auto& f : kFormatted) {
    SCOPED_TRACE(std::string(f.culture) + " " + f.text);
    DateTime::SetCulture(f.culture);
    EXPECT_EQ(DateTime::Culture(), f.culture);
    EXPECT_EQ(f.value.ToCultureString(), f.text);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseCulture(f.text, parsed));
    EXPECT_EQ(parsed, f.value);
  }
}

TEST_F(CultureTest, EveryValueRoundTripsInEveryCulture) {
  // Both ends of the supported range, a leap day and an ordinary day; their zero times are
  // replaced in the loop below.
  const DateTime days[] = {{1, 1, 1, 0, 0, 0}, {2024, 2, 29, 0, 0, 0}, {2026, 12, 23, 0, 0, 0}, {9999, 12, 31, 0, 0, 0}};
  for (const char* culture : kCultures) {
    DateTime::SetCulture(culture);
    for (const auto& day : days) {
      // Every hour is tried because en-US folds 24 hours into 12 plus AM or PM, and a slip at
      // midnight or noon would come back as a different hour.
      for (int hour = 0; hour < 24; ++hour) {
        // Minute and second are derived from the hour so that they vary and differ from each
        // other: hour 23 gives 161 % 60 = 41 and 299 % 60 = 59.
        const DateTime value{day.year, day.month, day.day, hour, (hour * 7) % 60, (hour * 13) % 60};
        const std::string text = value.ToCultureString();
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseCulture(text, parsed)) << culture << " " << text;
        ASSERT_EQ(parsed, value) << culture << " " << text;
      }
    }
  }
}

TEST_F(CultureTest, DayAndMonthMayComeWithOrWithoutALeadingZero) {
  // These texts are only parsed. Formatting the same values gives the other padding, so the rows
  // would fail in kFormatted. The de-DE row also drops the zero of the hour.
  const Formatted lenient[] = {
      {"en-US", {2026, 1, 5, 21, 5, 3}, "01/05/2026 09:05:03 PM"},
      {"en-GB", {2026, 1, 5, 21, 5, 3}, "5/1/2026 21:05:03"},
      {"de-DE", {2026, 1, 5, 9, 5, 3}, "5.1.2026 9:05:03"},
      {"sr-Latn", {2026, 1, 5, 21, 5, 3}, "05.01.2026. 21:05:03"},
  };
  for (const auto& f : lenient) {
    SCOPED_TRACE(f.text);
    DateTime::SetCulture(f.culture);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseCulture(f.text, parsed));
    EXPECT_EQ(parsed, f.value);
  }
}

// The text is a std::string because one row holds a NUL in the middle, where a plain C string
// would end. That row passes its length explicitly: 19 characters, the NUL and " AM" make 23.
struct Bad {
  const char* culture;
  std::string text;
};

// Many rows are a valid text with one thing changed, so a failure points at one rule. Some have
// the right shape but name no real day: 2/29/2023 is not in a leap year, and neither is
// 29.02.2100, as 2100 is not divisible by 400. The en-GB text 12/23/2026 fails because its second
// field is the month.
const Bad kBad[] = {
    // Any culture: not a date at all.
    {"en-US", ""},
    {"en-US", "garbage"},
    {"en-US", "12/23/2026"},
    {"en-US", std::string("12/23/2026 10:45:33\0 AM", 23)},
    // en-US: fields out of range, wrong shape, text around it.
    {"en-US", "12/23/2026 10:45:33"},
    {"en-US", "13/23/2026 10:45:33 AM"},
    {"en-US", "2/30/2026 10:45:33 AM"},
    {"en-US", "2/29/2023 10:45:33 AM"},
    {"en-US", "0/23/2026 10:45:33 AM"},
    {"en-US", "12/23/2026 13:45:33 PM"},
    {"en-US", "12/23/2026 0:45:33 AM"},
    {"en-US", "12/23/2026 10:60:33 AM"},
    {"en-US", "12/23/2026 10:45:60 AM"},
    {"en-US", "12/23/2026 10:45 AM"},
    {"en-US", "12/23/2026 10:45:3 AM"},
    {"en-US", "12/23/26 10:45:33 AM"},
    {"en-US", "12/23/20260 10:45:33 AM"},
    {"en-US", "12/23/0000 10:45:33 AM"},
    {"en-US", "123/23/2026 10:45:33 AM"},
    {"en-US", "-1/23/2026 10:45:33 AM"},
    {"en-US", "12-23-2026 10:45:33 AM"},
    {"en-US", "12/23/2026 10:45:33 XM"},
    {"en-US", "12/23/2026 10:45:33 AMX"},
    {"en-US", "12/23/2026 10:45:33 AM trailing"},
    {"en-US", " 12/23/2026 10:45:33 AM"},
    {"en-US", "12/23/2026  10:45:33 AM"},
    {"en-US", "23/12/2026 10:45:33"},
    // en-GB and de-DE: a 24-hour day, their own separators.
    {"en-GB", "23/12/2026 10:45:33 AM"},
    {"en-GB", "32/12/2026 10:45:33"},
    {"en-GB", "31/04/2026 10:45:33"},
    {"en-GB", "23/12/2026 24:00:00"},
    {"en-GB", "23.12.2026 10:45:33"},
    {"en-GB", "12/23/2026 10:45:33"},
    {"de-DE", "23/12/2026 10:45:33"},
    {"de-DE", "23.12.2026. 10:45:33"},
    {"de-DE", "29.02.2100 10:00:00"},
    {"de-DE", "23.12.2026 10:45:33x"},
    // sr-Latn: the date ends with a dot, exactly one.
    {"sr-Latn", "23.12.2026 10:45:33"},
    {"sr-Latn", "23.12.2026.. 10:45:33"},
    {"sr-Latn", "23.13.2026. 10:45:33"},
};

TEST_F(CultureTest, RefusesAnythingButItsOwnForm) {
  // A valid moment that no row spells. Comparing against it after the refusal shows that a failed
  // parse leaves the caller's value alone, even when the early fields were readable.
  const DateTime untouched{1999, 9, 9, 9, 9, 9};
  for (const auto& bad : kBad) {
    SCOPED_TRACE(std::string(bad.culture) + " \"" + bad.text + "\"");
    DateTime::SetCulture(bad.culture);
    DateTime out = untouched;
    EXPECT_FALSE(DateTime::TryParseCulture(bad.text, out));
    EXPECT_EQ(out, untouched);
  }
}

TEST_F(CultureTest, UnknownCultureFallsBackToUsEnglish) {
  const sr_test::LogCapture logCapture;
  // The name asked for is not kept: Culture() reports the fallback, and the warning logged during
  // this call is what the last check looks for.
  DateTime::SetCulture("fr-FR");
  EXPECT_EQ(DateTime::Culture(), "en-US");
  EXPECT_TRUE(engine::Debug::Contains("DateTime: unknown culture", engine::LogLevel::Warning));
}

TEST(CultureFromLocaleTest, MapsLocaleNames) {
  // The region matters only for English here: en_AU and en_IE give en-GB, while bare en gives
  // en-US. The German and Serbian rows give one culture whatever the region, encoding or modifier.
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "en-US"}, {"en_US", "en-US"},      {"en", "en-US"},          {"en.UTF-8", "en-US"},
      {"en_GB.UTF-8", "en-GB"}, {"en_AU", "en-GB"},      {"en_IE@euro", "en-GB"},  {"de_DE.UTF-8", "de-DE"},
      {"de_AT", "de-DE"},       {"de_CH.UTF-8", "de-DE"}, {"de", "de-DE"},          {"sr_RS@latin", "sr-Latn"},
      {"sr_RS.UTF-8", "sr-Latn"}, {"sr_ME", "sr-Latn"},   {"C", "en-US"},           {"POSIX", "en-US"},
      {"C.UTF-8", "en-US"},     {"fr_FR.UTF-8", "en-US"}, {"", "en-US"},            {"english", "en-US"},
  };
  for (const auto& [locale, culture] : cases) EXPECT_EQ(DateTime::CultureFromLocale(locale), culture) << locale;
}


TEST(CultureFromEnvironmentTest, LcAllThenLcTimeThenLang) {
  struct Case {
    const char *all, *time, *lang, *culture;
  };
  // The first variable with a non-empty value decides, even when it names no supported culture: in
  // the last row LC_ALL is C, so the result is en-US and the German LC_TIME is not consulted.
  const Case cases[] = {
      {"de_DE.UTF-8", "sr_RS@latin", "en_GB.UTF-8", "de-DE"},
      {nullptr, "sr_RS@latin", "en_GB.UTF-8", "sr-Latn"},
      {"", "sr_RS@latin", "en_GB.UTF-8", "sr-Latn"},  // empty means unset
      {nullptr, nullptr, "en_GB.UTF-8", "en-GB"},
      {nullptr, nullptr, nullptr, "en-US"},
      {"C", "de_DE.UTF-8", nullptr, "en-US"},
  };
  for (const auto& c : cases) {
    // All three variables are controlled on every row, so the locale of the machine running the
    // test cannot decide the result. The objects live to the end of the loop body, which keeps the
    // values in place for the call below.
    ScopedEnv all("LC_ALL", c.all), time("LC_TIME", c.time), lang("LANG", c.lang);
    EXPECT_EQ(DateTime::CultureFromEnvironment(), c.culture)
        << (c.all ? c.all : "-") << " " << (c.time ? c.time : "-") << " " << (c.lang ? c.lang : "-");
  }
}

}  // namespace
