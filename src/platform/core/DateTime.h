// DateTime: a local calendar date and time of day, to the second, and its
// text in the device culture's general form ("12/23/2026 10:45:33 AM" in
// en-US). Now() is the one place the game reads the wall clock; tests swap
// the source. Limits: proleptic Gregorian calendar, years 1 to 9999, no time
// zone or daylight-saving information (a value is whatever the device showed).
#pragma once
#include <compare>
#include <functional>
#include <string>

namespace engine {

struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  // Field order makes the defaulted comparison chronological.
  auto operator<=>(const DateTime&) const = default;

  [[nodiscard]] bool IsValid() const;               // every field in range, year 1 to 9999
  [[nodiscard]] DateTime Date() const;              // the same day at 00:00:00
  [[nodiscard]] DateTime AddDays(int days) const;   // calendar days later (earlier when negative)
  [[nodiscard]] DateTime AddSeconds(long long seconds) const;  // seconds later (earlier when negative)

  [[nodiscard]] static long long TotalSeconds(const DateTime& from, const DateTime& to);  // to - from
  [[nodiscard]] static double TotalDays(const DateTime& from, const DateTime& to);        // to - from, in days
  [[nodiscard]] static bool IsLeapYear(int year);
  [[nodiscard]] static int DaysInMonth(int year, int month);  // 0 for a month outside 1 to 12

  [[nodiscard]] static DateTime Now();                           // local time from the current source
  static void SetNowSource(std::function<DateTime()> source);  // tests fake the clock; nullptr: device clock

  [[nodiscard]] std::string ToCultureString() const;                      // general form of the current culture
  [[nodiscard]] static bool TryParseCulture(const std::string& text, DateTime& out);  // false: not that form
  [[nodiscard]] static std::string Culture();         // "en-US", "en-GB", "de-DE" or "sr-Latn"
  static void SetCulture(const std::string& name);    // unknown names log a warning and fall back to en-US
  [[nodiscard]] static std::string CultureFromEnvironment();              // from LC_ALL, LC_TIME, LANG
  [[nodiscard]] static std::string CultureFromLocale(const std::string& locale);  // "de_AT.UTF-8" -> "de-DE"
};

}  // namespace engine
