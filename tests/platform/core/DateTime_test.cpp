// DateTime calendar: day arithmetic checked day by day against the month
// lengths, differences, ordering, validity, and the replaceable clock.
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using engine::DateTime;

namespace {

// The next calendar day, worked out the slow way from the month lengths.
DateTime NextDay(DateTime t) {
  // The length is looked up for the old month, before any carry. From 31 December the day becomes
  // 32, which is over 31, so it returns to 1; the month becomes 13, returns to 1, and the year
  // goes up. The time of day is left as it was.
  if (++t.day > DateTime::DaysInMonth(t.year, t.month)) {
    t.day = 1;
    if (++t.month > 12) {
      t.month = 1;
      ++t.year;
    }
  }
  return t;
}

TEST(DateTimeTest, AddDaysWalksTheCalendar) {
  // Four centuries cover every leap rule (1900 no, 2000 yes, 2100 no).
  DateTime day{1899, 12, 25, 13, 14, 15};
  // This makes 146400 steps, a little more than the 146097 days of a full 400-year Gregorian
  // cycle. The fatal assertions stop at the first wrong day instead of reporting every later one.
  for (int i = 0; i < 400 * 366; ++i) {
    const DateTime next = day.AddDays(1);
    ASSERT_EQ(next, NextDay(day)) << day.year << "-" << day.month << "-" << day.day;
    ASSERT_EQ(next.AddDays(-1), day);
    day = next;
  }
}

TEST(DateTimeTest, AddDaysAndDifferences) {
  struct Case {
    DateTime from;
    int days;
    DateTime to;
  };
  // The last row spans the whole supported range: years 1 to 9999 hold 3652059 days, so the last
  // is 3652058 after the first.
  const Case cases[] = {
      {{2026, 12, 23, 10, 45, 33}, 0, {2026, 12, 23, 10, 45, 33}},
      {{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 23, 59, 59}},
      {{2024, 2, 28, 8, 0, 0}, 1, {2024, 2, 29, 8, 0, 0}},
      {{2023, 2, 28, 8, 0, 0}, 1, {2023, 3, 1, 8, 0, 0}},
      {{2024, 3, 1, 0, 0, 0}, -1, {2024, 2, 29, 0, 0, 0}},
      {{2024, 1, 1, 0, 0, 0}, 366, {2025, 1, 1, 0, 0, 0}},
      {{2026, 1, 31, 12, 0, 0}, -365, {2025, 1, 31, 12, 0, 0}},
      {{1, 1, 1, 0, 0, 0}, 3652058, {9999, 12, 31, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    EXPECT_EQ(c.from.AddDays(c.days), c.to);
    EXPECT_DOUBLE_EQ(DateTime::TotalDays(c.from, c.to), c.days);
    // The LL suffix is needed: the longest row comes to 315537811200 seconds, far beyond a 32-bit
    // int.
    EXPECT_EQ(DateTime::TotalSeconds(c.from, c.to), c.days * 86400LL);
    EXPECT_EQ(DateTime::TotalSeconds(c.to, c.from), -c.days * 86400LL);
  }

  const DateTime morning{2026, 12, 23, 6, 0, 0};
  EXPECT_DOUBLE_EQ(DateTime::TotalDays(morning, {2026, 12, 23, 18, 0, 0}), 0.5);
  EXPECT_EQ(DateTime::TotalSeconds(morning, {2026, 12, 23, 6, 0, 1}), 1);
  // Six hours and one second back from 06:00 crosses midnight into the day before.
  EXPECT_EQ(morning.AddSeconds(-6 * 3600 - 1), (DateTime{2026, 12, 22, 23, 59, 59}));
  EXPECT_EQ(morning.AddSeconds(18 * 3600), (DateTime{2026, 12, 24, 0, 0, 0}));
}

TEST(DateTimeTest, OrderIsChronological) {
  // Each value is later than the one before it, by its largest changed field.
  const DateTime ordered[] = {
      {2025, 12, 31, 23, 59, 59}, {2026, 1, 1, 0, 0, 0},  {2026, 1, 1, 0, 0, 1},   {2026, 1, 1, 0, 1, 0},
      {2026, 1, 1, 1, 0, 0},      {2026, 1, 2, 0, 0, 0},  {2026, 2, 1, 0, 0, 0},   {2026, 12, 23, 10, 45, 33},
  };
  // Comparing neighbours is enough to catch a wrong field priority, since lower fields often fall
  // as a higher one rises: 00:00:01 is followed by 00:01:00.
  for (size_t i = 1; i < std::size(ordered); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(ordered[i - 1], ordered[i]);
    EXPECT_GT(DateTime::TotalSeconds(ordered[i - 1], ordered[i]), 0);
    EXPECT_NE(ordered[i - 1], ordered[i]);
  }
  EXPECT_EQ((DateTime{2026, 12, 23, 10, 45, 33}.Date()), (DateTime{2026, 12, 23, 0, 0, 0}));
}

TEST(DateTimeTest, Validity) {
  EXPECT_TRUE((DateTime{2024, 2, 29, 23, 59, 59}.IsValid()));
  EXPECT_TRUE((DateTime{2000, 2, 29, 0, 0, 0}.IsValid()));
  EXPECT_TRUE((DateTime{1, 1, 1, 0, 0, 0}.IsValid()));
  EXPECT_TRUE((DateTime{9999, 12, 31, 23, 59, 59}.IsValid()));
  // Each row breaks a single field or the length of its month, including 1900, a century year
  // without a leap day.
  const DateTime invalid[] = {
      {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2026, 4, 31, 0, 0, 0},  {2026, 13, 1, 0, 0, 0},
      {2026, 0, 1, 0, 0, 0},  {2026, 1, 0, 0, 0, 0},  {2026, 1, 1, 24, 0, 0},  {2026, 1, 1, 0, 60, 0},
      {2026, 1, 1, 0, 0, 60}, {2026, 1, 1, -1, 0, 0}, {0, 12, 31, 0, 0, 0},    {10000, 1, 1, 0, 0, 0},
  };
  for (const auto& t : invalid) EXPECT_FALSE(t.IsValid()) << t.year << "-" << t.month << "-" << t.day << " " << t.hour;
}

TEST(DateTimeTest, NowComesFromTheSourceThenTheDevice) {
  DateTime fake{2026, 12, 23, 10, 45, 33};
  // The lambda holds a reference, so changing fake below moves the clock without setting the
  // source again. The source must therefore be cleared before fake goes out of scope.
  DateTime::SetNowSource([&fake] { return fake; });
  EXPECT_EQ(DateTime::Now(), fake);
  fake = fake.AddDays(1);
  EXPECT_EQ(DateTime::Now(), (DateTime{2026, 12, 24, 10, 45, 33}));

  DateTime::SetNowSource(nullptr);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0. It may also report second 60 for a
  // leap second, which IsValid refuses, hence the cap at 59.
  const DateTime device{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec > 59 ? 59 : local.tm_sec};
  const DateTime read = DateTime::Now();
  EXPECT_TRUE(read.IsValid());
  // The two clock readings are taken one after the other, so a second may tick over between them.
  EXPECT_LE(std::abs(DateTime::TotalSeconds(device, read)), 2);
}

}  // namespace
