// DateTime: calendar arithmetic on day numbers, the device clock behind a
// swappable source, and the culture forms as one table. Depends on the C
// library's localtime_r for the device's local time and on Log.
#include "platform/core/DateTime.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/core/Log.h"

namespace engine {
namespace {

// A long long, so that the product days * kSecondsPerDay in AddDays is computed in 64 bits.
constexpr long long kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date, for any year; the
// 400-year era trick keeps the arithmetic exact without tables.
long long DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the end; January and February belong
  // to the year before.
  const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted first to round down: y = -1
  // gives -400 / 400 = -1, not 0.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April (m
  // = 1), 61 for May (m = 2).
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, so
  // 1970-01-01 comes out as 0.
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil. It sets only the date fields of out and leaves the time of day
// alone.
void CivilFromDays(long long days, DateTime& out) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  // The corrections take out the leap days so that dividing by 365 gives 0 to 399. On the era's
  // last day, 146096 - 100 + 4 - 1 = 145999 gives 399; without the last term it would give 400.
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula of DaysFromCivil: day 31 of the March-based year gives 157 / 153 =
  // 1, April, and the next line then gives day 31 - 31 + 1 = 1.
  const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

// Counts from 1970-01-01 00:00:00 on the value's own clock, with no time zone applied, so it is
// not a Unix timestamp unless the value is in UTC.
long long SecondsOf(const DateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600LL + t.minute * 60LL + t.second;
}

DateTime FromSeconds(long long seconds) {
  long long days = seconds / kSecondsPerDay;
  long long rest = seconds % kSecondsPerDay;
  // The remainder takes the sign of the dividend, so times before 1970 borrow a day: -1 becomes
  // day -1 with 86399 seconds left, 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  DateTime t;
  CivilFromDays(days, t);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

DateTime DeviceNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    Debug::LogError("DateTime: the device clock cannot be read; using 1970-01-01");
    return DateTime{1970, 1, 1, 0, 0, 0};
  }
  // A leap second (60) has no place in our values.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec};
}

// Returned by reference so that SetNowSource can assign through it. An empty function means the
// device clock.
std::function<DateTime()>& NowSource() {
  static std::function<DateTime()> source;
  return source;
}

// The general form ("short date" + "long time") of each culture we support.
struct CultureForm {
  const char* name;
  bool monthFirst;       // month/day/year instead of day/month/year
  char dateSeparator;
  bool dateEndsWithDot;  // "23.12.2026." in Serbian
  bool padDayMonth;      // "05/01/2026" rather than "5/1/2026"
  bool twelveHour;       // "9:05:03 PM" rather than "21:05:03"
};

// en-US must stay first: CurrentCulture and SetCulture fall back to entry 0.
constexpr CultureForm kCultures[] = {
    {"en-US", true, '/', false, false, true},
    {"en-GB", false, '/', false, true, false},
    {"de-DE", false, '.', false, true, false},
    {"sr-Latn", false, '.', true, false, false},
};

// The match is exact, case included. The result points into the constant table, so it stays valid
// for the whole run.
const CultureForm* FindCulture(const std::string& name) {
  for (const auto& form : kCultures)
    if (name == form.name) return &form;
  return nullptr;
}

// The environment is read on the first call only; later changes to it have no effect. The
// reference lets SetCulture replace the pointer.
const CultureForm*& CurrentCulture() {
  static const CultureForm* current = nullptr;
  if (current == nullptr) {
    current = FindCulture(DateTime::CultureFromEnvironment());
    if (current == nullptr) current = &kCultures[0];
  }
  return current;
}

std::string Lower(std::string text) {
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
  // which a plain char outside ASCII can hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Reads the fixed forms strictly: only ASCII digits, the culture's own
// separators, nothing before or after.
class Cursor {
 public:
  // Keeps a reference, so the text must outlive the cursor.
  explicit Cursor(const std::string& text) : text_(text) {}

  // Takes at most maxDigits digits and leaves the rest, so a five-digit year fails at the
  // separator that should follow. On failure out is still written and the digits stay consumed.
  bool Number(int minDigits, int maxDigits, int& out) {
    int digits = 0, value = 0;
    while (digits < maxDigits && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      value = value * 10 + (text_[at_] - '0');
      ++at_;
      ++digits;
    }
    out = value;
    return digits >= minDigits;
  }
  bool Char(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // Moves on only when the whole word matches, so ParseForm can try "PM" and then "AM" at the same
  // place.
  bool Word(const char* word) {
    const std::string w(word);
    if (text_.compare(at_, w.size(), w) != 0) return false;
    at_ += w.size();
    return true;
  }
  [[nodiscard]] bool AtEnd() const { return at_ == text_.size(); }

 private:
  const std::string& text_;
  size_t at_ = 0;
};

bool ParseForm(const CultureForm& form, const std::string& text, DateTime& out) {
  Cursor in(text);
  DateTime t;
  // These refer to fields of t, so one reading sequence fills month and day in either order.
  int& first = form.monthFirst ? t.month : t.day;
  int& second = form.monthFirst ? t.day : t.month;
  // Day and month are read with or without a leading zero, as the
  // platform parsers of these cultures do; the other fields are fixed.
  if (!in.Number(1, 2, first) || !in.Char(form.dateSeparator) || !in.Number(1, 2, second) ||
      !in.Char(form.dateSeparator) || !in.Number(4, 4, t.year))
    return false;
  if (form.dateEndsWithDot && !in.Char('.')) return false;
  if (!in.Char(' ') || !in.Number(1, 2, t.hour) || !in.Char(':') || !in.Number(2, 2, t.minute) ||
      !in.Char(':') || !in.Number(2, 2, t.second))
    return false;
  if (form.twelveHour) {
    // The range is checked before the modulo below, which would otherwise turn 13 into a plausible
    // 1.
    if (!in.Char(' ') || t.hour < 1 || t.hour > 12) return false;
    const bool pm = in.Word("PM");
    if (!pm && !in.Word("AM")) return false;
    // 12 AM becomes 0, 12 PM stays 12 and 9 PM becomes 21.
    t.hour = t.hour % 12 + (pm ? 12 : 0);
  }
  // Digits in the right places can still name no real date, such as 30 February. Since out is
  // assigned only after this check, a failed parse leaves the caller's value untouched.
  if (!in.AtEnd() || !t.IsValid()) return false;
  out = t;
  return true;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Must come before the table lookup, which is indexed by month - 1.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

DateTime DateTime::Date() const { return DateTime{year, month, day, 0, 0, 0}; }

// Days are exactly 86400 seconds here, so the time of day is kept, and month ends carry over: 31
// January plus 1 is 1 February.
DateTime DateTime::AddDays(int days) const { return AddSeconds(days * kSecondsPerDay); }

// The result is not clamped to years 1 to 9999; a caller that may leave that range has to check
// IsValid.
DateTime DateTime::AddSeconds(long long seconds) const { return FromSeconds(SecondsOf(*this) + seconds); }

long long DateTime::TotalSeconds(const DateTime& from, const DateTime& to) { return SecondsOf(to) - SecondsOf(from); }

double DateTime::TotalDays(const DateTime& from, const DateTime& to) {
  return static_cast<double>(TotalSeconds(from, to)) / static_cast<double>(kSecondsPerDay);
}

DateTime DateTime::Now() {
  const auto& source = NowSource();
  return source ? source() : DeviceNow();
}

void DateTime::SetNowSource(std::function<DateTime()> source) { NowSource() = std::move(source); }

std::string DateTime::ToCultureString() const {
  const CultureForm& form = *CurrentCulture();
  char text[64];
  if (form.twelveHour) {
    // Hours 0 and 12 both show as 12, told apart by AM and PM; 21 shows as 9.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    // This branch does not read padDayMonth or dateEndsWithDot; en-US, the one twelve-hour row,
    // has both false.
    std::snprintf(text, sizeof text, "%d%c%d%c%04d %d:%02d:%02d %s", form.monthFirst ? month : day,
                  form.dateSeparator, form.monthFirst ? day : month, form.dateSeparator, year, hour12, minute,
                  second, hour < 12 ? "AM" : "PM");
    return text;
  }
  // Both patterns take the same arguments in the same order; only the padding of day and month
  // differs.
  const char* pattern = form.padDayMonth ? "%02d%c%02d%c%04d%s %02d:%02d:%02d" : "%d%c%d%c%04d%s %02d:%02d:%02d";
  std::snprintf(text, sizeof text, pattern, form.monthFirst ? month : day, form.dateSeparator,
                form.monthFirst ? day : month, form.dateSeparator, year, form.dateEndsWithDot ? "." : "", hour,
                minute, second);
  return text;
}

// Only the current culture's form is tried, so text written under de-DE no longer parses after a
// switch to en-US.
bool DateTime::TryParseCulture(const std::string& text, DateTime& out) {
  return ParseForm(*CurrentCulture(), text, out);
}

std::string DateTime::Culture() { return CurrentCulture()->name; }

void DateTime::SetCulture(const std::string& name) {
  const CultureForm* form = FindCulture(name);
  if (form == nullptr) {
    Debug::LogWarning("DateTime: unknown culture \"" + name + "\"; using en-US");
    form = &kCultures[0];
  }
  CurrentCulture() = form;
}

std::string DateTime::CultureFromEnvironment() {
  // The POSIX order: LC_ALL overrides LC_TIME, which overrides LANG.
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides, even if its locale is unsupported:
    // LC_ALL=C gives en-US whatever LANG says.
    if (value != nullptr && *value != '\0') return CultureFromLocale(value);
  }
  return "en-US";
}

std::string DateTime::CultureFromLocale(const std::string& locale) {
  // "language_TERRITORY.codeset@modifier"; only language and territory matter.
  const size_t languageEnd = locale.find_first_of("_.@");
  const std::string language = Lower(locale.substr(0, languageEnd));
  std::string territory;
  // In "de_AT.UTF-8" the underscore is at 2 and the dot at 5, so two characters are taken. With no
  // dot or @ the count is huge and substr stops at the end.
  if (languageEnd != std::string::npos && locale[languageEnd] == '_')
    territory = Lower(locale.substr(languageEnd + 1, locale.find_first_of(".@", languageEnd) - languageEnd - 1));
  // English from any territory other than the US takes the British form, so en_AU gives en-GB.
  if (language == "en") return territory.empty() || territory == "us" ? "en-US" : "en-GB";
  if (language == "de") return "de-DE";
  if (language == "sr") return "sr-Latn";
  return "en-US";
}

}  // namespace engine
