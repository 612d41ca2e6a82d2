/*
 * Works out the stars for a cleared room and keeps its best results. RecordClear gets the old
 * record through Read, compares stars and time separately and writes only what improved, so the
 * two stored bests may come from different clears.
 */
#include "state/RoomRecords.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "state/StoredInt.h"

namespace {

constexpr int kLongestSeconds = 24 * 60 * 60;  // a stored time above a day is not a room's

std::string StarsKey(int room) { return "RoomStars" + std::to_string(room); }
std::string TimeKey(int room) { return "RoomBestTime" + std::to_string(room); }
bool IsRoom(int room) { return room >= 1 && room <= RoomRecords::kRooms; }

}  // namespace

int RoomRecords::StarsFor(bool relaxed, int secondsLeft, int roomSeconds) {
  if (relaxed) return 1;
  // Multiplying avoids the rounding of integer division: of 90 seconds, 46 left gives 92 > 90 and
  // 3 stars, while exactly 45 gives 2.
  if (secondsLeft * 2 > roomSeconds) return 3;
  if (secondsLeft * 4 > roomSeconds) return 2;
  return 1;
}

RoomRecord RoomRecords::Read(int room) {
  if (!IsRoom(room)) return {};
  return {ReadStoredInt(StarsKey(room), 0, kMaxStars, 0), ReadStoredInt(TimeKey(room), 0, kLongestSeconds, 0)};
}

bool RoomRecords::RecordClear(int room, int stars, int secondsTaken) {
  if (!IsRoom(room)) {
    engine::Debug::LogWarning("RoomRecords: room " + std::to_string(room) + " is no room; its clear is not kept");
    return false;
  }
  stars = std::clamp(stars, 1, kMaxStars);
  // 0 means "never cleared", so even the quickest clear counts one second.
  secondsTaken = std::clamp(secondsTaken, 1, kLongestSeconds);
  const RoomRecord old = Read(room);
  const bool moreStars = stars > old.stars;
  // The test for 0 is needed because a clamped time, at least 1, is never below it.
  const bool faster = old.bestSeconds == 0 || secondsTaken < old.bestSeconds;
  if (moreStars) StoreIntNow(StarsKey(room), stars);
  if (faster) StoreIntNow(TimeKey(room), secondsTaken);
  return moreStars || faster;
}
