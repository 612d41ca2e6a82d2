#include "frontend/RateSchedule.h"

#include <limits>
#include <string>

#include "frontend/Rate.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

using engine::Settings;

int RateSchedule::RecordStart() {
  // The store may hold any int; the largest one stays where it is rather
  // than overflow (the prompt that is due then resets it).
  const int stored = Settings::HasKey(Rate::kStartsKey) ? Settings::GetInt(Rate::kStartsKey) : 0;
  const int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
  Settings::SetInt(Rate::kStartsKey, count);
  return count;
}

bool RateSchedule::IsDueAtHomeStart() {
  Rate::alreadyRated = Settings::GetInt(Rate::kRatedKey, 0);
  if (Rate::alreadyRated != 0) return false;
  Rate::appStartedNumber = Settings::GetInt(Rate::kStartsKey, 0);
  engine::Debug::Log("appStartedNumber " + std::to_string(Rate::appStartedNumber));
  if (Rate::appStartedNumber <= kStartsBetweenPrompts) return false;
  Rate::appStartedNumber = 0;
  Settings::SetInt(Rate::kStartsKey, 0);
  Settings::Save();
  return true;
}
