// DailyRewardCalendar: the daily-reward streak rule as plain functions. A
// visit compares today's calendar fields with those of the stored date
// (no clock arithmetic: the rule reads day, month and year as integers) and
// is a same-day visit, the next day, or a break; the reward day follows
// from that. Depends on DateTime.
#pragma once
#include "platform/core/DateTime.h"

enum class RewardVisit {
  SameDay,       // nothing is shown
  NextDay,       // the streak goes on
  Break,         // the streak starts again at day 1
  BreakInMonth,  // the same, found within one month (a gap of two days or more): "DayOne" marks it
};

class DailyRewardCalendar {
 public:
  DailyRewardCalendar() = delete;

  static constexpr int kLastDay = 6;

  [[nodiscard]] static RewardVisit Compare(const engine::DateTime& today, const engine::DateTime& stored);
  // The reward day after a visit that shows the pop-up, from the day stored
  // before it (0 to 6); a same-day visit keeps it.
  [[nodiscard]] static int NextRewardDay(RewardVisit visit, int levelReward);
  // Day 31 of the long months, 30 of the short ones, 28 or later in February.
  [[nodiscard]] static bool IsLastDayOfMonth(int month, int day);
};
