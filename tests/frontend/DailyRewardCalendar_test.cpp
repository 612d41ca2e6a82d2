// DailyRewardCalendar: which visits continue the streak, which break it,
// and the reward day that follows.
#include <gtest/gtest.h>

#include "frontend/DailyRewardCalendar.h"

using engine::DateTime;

namespace {
// Noon unless an hour is given; the hour matters only to the case that puts two visits on one
// date.
DateTime On(int year, int month, int day, int hour = 12) { return DateTime{year, month, day, hour, 0, 0}; }
}  // namespace

// Within a month the difference in days decides: 1 is NextDay, more is BreakInMonth, and zero or
// less is SameDay. Across months only a last day followed by a 1st counts as NextDay. February's
// last day is the 28th even in 2028, a leap year, and skipped months or years are not noticed, so
// 30 April to 1 September continues the streak.
TEST(DailyRewardCalendar, VisitsCompareTheCalendarFieldsOnly) {
  struct Case {
    const char* what;
    DateTime stored, today;
    RewardVisit visit;
  };
  const Case cases[] = {
      {"next day in a month", On(2026, 5, 10), On(2026, 5, 11), RewardVisit::NextDay},
      {"gap of two days in a month", On(2026, 5, 10), On(2026, 5, 12), RewardVisit::BreakInMonth},
      {"same date, hours apart", On(2026, 5, 10, 8), On(2026, 5, 10, 23), RewardVisit::SameDay},
      {"clock set back within the month", On(2026, 5, 10), On(2026, 5, 3), RewardVisit::SameDay},
      {"31 January to 1 February", On(2026, 1, 31), On(2026, 2, 1), RewardVisit::NextDay},
      {"30 January to 1 February", On(2026, 1, 30), On(2026, 2, 1), RewardVisit::Break},
      {"30 April to 1 May", On(2026, 4, 30), On(2026, 5, 1), RewardVisit::NextDay},
      {"30 November to 1 December", On(2026, 11, 30), On(2026, 12, 1), RewardVisit::NextDay},
      {"28 November is no month end", On(2026, 11, 28), On(2026, 12, 1), RewardVisit::Break},
      {"29 June is no month end", On(2026, 6, 29), On(2026, 7, 1), RewardVisit::Break},
      {"28 February to 1 March", On(2026, 2, 28), On(2026, 3, 1), RewardVisit::NextDay},
      {"28 February of a leap year to 1 March", On(2028, 2, 28), On(2028, 3, 1), RewardVisit::NextDay},
      {"27 February to 1 March", On(2026, 2, 27), On(2026, 3, 1), RewardVisit::Break},
      {"month change that is not the 1st", On(2026, 1, 31), On(2026, 2, 2), RewardVisit::Break},
      {"any month change from a last day to a 1st", On(2026, 4, 30), On(2026, 9, 1), RewardVisit::NextDay},
      {"31 December to 1 January", On(2026, 12, 31), On(2027, 1, 1), RewardVisit::NextDay},
      {"30 December to 2 January", On(2026, 12, 30), On(2027, 1, 2), RewardVisit::Break},
      {"a new year compares days only", On(2026, 3, 31), On(2028, 7, 1), RewardVisit::NextDay},
      {"same day and month a year later", On(2026, 5, 10), On(2027, 5, 10), RewardVisit::Break},
  };
  // Compare takes today first, while the table lists the stored date first.
  for (const Case& c : cases) EXPECT_EQ(DailyRewardCalendar::Compare(c.today, c.stored), c.visit) << c.what;
}

// NextDay adds one and wraps from 6 to 1, so day 0 is only the state before any reward. Both kinds
// of break give day 1 whatever came before, and SameDay keeps the day: 3 stays 3.
TEST(DailyRewardCalendar, TheStreakRunsOneToSixAndStartsAgain) {
  struct Case {
    RewardVisit visit;
    int before, after;
  };
  const Case cases[] = {
      {RewardVisit::NextDay, 0, 1},      {RewardVisit::NextDay, 1, 2},      {RewardVisit::NextDay, 5, 6},
      {RewardVisit::NextDay, 6, 1},      {RewardVisit::Break, 0, 1},        {RewardVisit::Break, 4, 1},
      {RewardVisit::BreakInMonth, 6, 1}, {RewardVisit::SameDay, 3, 3},
  };
  // The visit and the starting day are printed on failure, because the cases have no names of
  // their own.
  for (const Case& c : cases)
    EXPECT_EQ(DailyRewardCalendar::NextRewardDay(c.visit, c.before), c.after)
        << static_cast<int>(c.visit) << " from " << c.before;
}
