#include "frontend/DailyRewardCalendar.h"

bool DailyRewardCalendar::IsLastDayOfMonth(int month, int day) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return day == 31;
    case 4: case 6: case 9: case 11: return day == 30;
    default: return day >= 28;  // February, leap year or not
  }
}

RewardVisit DailyRewardCalendar::Compare(const engine::DateTime& today, const engine::DateTime& stored) {
  // A new year only continues the streak from the 31st to the 1st; which
  // months those are is not looked at.
  if (today.year > stored.year) return stored.day == 31 && today.day == 1 ? RewardVisit::NextDay : RewardVisit::Break;
  if (today.month == stored.month) {
    const int gap = today.day - stored.day;
    if (gap == 1) return RewardVisit::NextDay;
    return gap >= 2 ? RewardVisit::BreakInMonth : RewardVisit::SameDay;
  }
  // Any change of month counts when the stored day ended its month and today is the 1st.
  return today.day == 1 && IsLastDayOfMonth(stored.month, stored.day) ? RewardVisit::NextDay : RewardVisit::Break;
}

int DailyRewardCalendar::NextRewardDay(RewardVisit visit, int levelReward) {
  switch (visit) {
    case RewardVisit::SameDay: return levelReward;
    case RewardVisit::NextDay: return levelReward < kLastDay ? levelReward + 1 : 1;
    case RewardVisit::Break:
    case RewardVisit::BreakInMonth: return 1;
  }
  return 1;
}
