// RoomRecords: the best result of each room, kept in the settings store as
// "RoomStars1" to "RoomStars8" (0 to 3, 0: never cleared) and
// "RoomBestTime1" to "RoomBestTime8" (whole seconds the clock ran, 0: never
// cleared). A clear earns stars by the countdown left: 3 with more than half
// of the room's time, 2 with more than a quarter, 1 otherwise; a relaxed
// room, which has no countdown, earns 1. Depends on StoredInt. Main thread.
#pragma once

struct RoomRecord {
  int stars = 0;        // best stars, 0 when never cleared
  int bestSeconds = 0;  // fewest seconds taken, 0 when never cleared
};

struct RoomRecords {
  static constexpr int kRooms = 8;
  static constexpr int kMaxStars = 3;

  [[nodiscard]] static int StarsFor(bool relaxed, int secondsLeft, int roomSeconds);
  [[nodiscard]] static RoomRecord Read(int room);  // a room outside 1 to 8 reads as never cleared
  // Keeps the better stars and the better time and saves at once. True when
  // either was beaten (a first clear beats "never").
  static bool RecordClear(int room, int stars, int secondsTaken);
};
