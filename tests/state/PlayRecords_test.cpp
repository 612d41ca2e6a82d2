// The player's own stored values: stars by the time left, best results kept
// per room, the coin balance, the opt-in switches, and how each reads a
// missing or bad stored value.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "state/CoinPurse.h"
#include "state/PlayPreferences.h"
#include "state/RoomRecords.h"
#include "support/LogCapture.h"

namespace {

// Runs the star rule, the room records, the coin purse and the switches against an in-memory store
// that SetUp opens empty for each test. Values are written through these classes and read back
// from the raw keys, or planted under the raw keys and read through the classes, so key names and
// stored forms are checked along with the results.
class PlayRecords : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    engine::Settings::OpenInMemory();
  }
};

TEST_F(PlayRecords, StarsFollowTheShareOfTheCountdownLeft) {
  struct Case {
    bool relaxed;
    int left, room, stars;
  };
  // Three stars need more than half of the time: 143 of 285 earns them, but 142 does not, and
  // neither does exactly 90 of 180. The step to two stars lies at about a quarter, 71.25 of 285,
  // so 72 gives two and 71 gives one. Relaxed mode gives one star even with the full time left.
  for (const Case& c : {Case{false, 143, 285, 3}, Case{false, 142, 285, 2}, Case{false, 72, 285, 2},
                        Case{false, 71, 285, 1}, Case{false, 0, 180, 1}, Case{false, 91, 180, 3},
                        Case{false, 90, 180, 2}, Case{true, 285, 285, 1}})
    EXPECT_EQ(RoomRecords::StarsFor(c.relaxed, c.left, c.room), c.stars) << c.left << " of " << c.room;
}

TEST_F(PlayRecords, ABestIsKeptPerRoomAndOnlyABetterClearReplacesIt) {
  EXPECT_EQ(RoomRecords::Read(3).stars, 0);
  EXPECT_EQ(RoomRecords::Read(3).bestSeconds, 0);
  EXPECT_TRUE(RoomRecords::RecordClear(3, 2, 120));  // a first clear beats never
  EXPECT_FALSE(RoomRecords::RecordClear(3, 1, 150));
  EXPECT_EQ(engine::Settings::GetInt("RoomStars3"), 2);
  EXPECT_EQ(engine::Settings::GetInt("RoomBestTime3"), 120);
  EXPECT_TRUE(RoomRecords::RecordClear(3, 1, 100));  // faster, fewer stars: the time alone is kept
  EXPECT_EQ(RoomRecords::Read(3).stars, 2);
  EXPECT_EQ(RoomRecords::Read(3).bestSeconds, 100);
  // More stars in a slower clear raise the stars alone; the best time stays at 100, so the two
  // bests can come from different clears.
  EXPECT_TRUE(RoomRecords::RecordClear(3, 3, 200));
  EXPECT_EQ(RoomRecords::Read(3).stars, 3);
  EXPECT_EQ(RoomRecords::Read(3).bestSeconds, 100);
  EXPECT_EQ(RoomRecords::Read(4).stars, 0);
  RoomRecords::RecordClear(5, 1, 0);  // 0 would read as never cleared
  EXPECT_EQ(RoomRecords::Read(5).bestSeconds, 1);
  // A room number outside the range reports no improvement and must not leave a key behind.
  EXPECT_FALSE(RoomRecords::RecordClear(9, 3, 10));
  EXPECT_FALSE(engine::Settings::HasKey("RoomStars9"));
}

TEST_F(PlayRecords, TheBalanceGrowsIsSpentOnlyWhenItCoversThePriceAndIsSavedAtOnce) {
  EXPECT_EQ(CoinPurse::Balance(), 0);
  EXPECT_FALSE(CoinPurse::Spend(CoinPurse::kHintPrice));
  CoinPurse::Add(250);
  // A negative amount is ignored, so Add cannot be used to take coins away.
  CoinPurse::Add(-50);
  EXPECT_EQ(engine::Settings::GetInt("CoinBalance"), 250);
  EXPECT_TRUE(CoinPurse::Spend(CoinPurse::kExtraMinutePrice));
  // 50 coins are left after the extra minute, too few for a hint, and the refused purchase must
  // leave them untouched.
  EXPECT_FALSE(CoinPurse::Spend(CoinPurse::kHintPrice));
  EXPECT_EQ(CoinPurse::Balance(), 50);
  // One coin below the limit, so adding 1000 has to stop at kMostCoins instead of going past it.
  engine::Settings::SetInt("CoinBalance", CoinPurse::kMostCoins - 1);
  CoinPurse::Add(1000);
  EXPECT_EQ(CoinPurse::Balance(), CoinPurse::kMostCoins);
}

TEST_F(PlayRecords, MissingOrBadStoredValuesReadAsTheDefault) {
  EXPECT_FALSE(PlayPreferences::RelaxedMode());
  EXPECT_FALSE(PlayPreferences::KeepUnlockedRooms());
  PlayPreferences::SetRelaxedMode(true);
  PlayPreferences::SetKeepUnlockedRooms(true);
  EXPECT_EQ(engine::Settings::GetInt("RelaxedMode"), 1);
  EXPECT_TRUE(PlayPreferences::KeepUnlockedRooms());

  engine::Debug::ClearLines();
  // Bad values fall back to 0 and are not moved to the nearest allowed one: 2 reads as off, not
  // on, and 4 stars read as none, not three.
  engine::Settings::SetInt("RelaxedMode", 2);
  engine::Settings::SetInt("CoinBalance", -5);
  engine::Settings::SetInt("RoomStars2", 4);
  // Text under a key that is read as a number also counts as no record.
  engine::Settings::SetString("RoomBestTime2", "fast");
  EXPECT_FALSE(PlayPreferences::RelaxedMode());
  EXPECT_EQ(CoinPurse::Balance(), 0);
  EXPECT_EQ(RoomRecords::Read(2).stars, 0);
  EXPECT_EQ(RoomRecords::Read(2).bestSeconds, 0);
  EXPECT_TRUE(engine::Debug::Contains("stored RelaxedMode 2 is not 0 to 1; read as 0", engine::LogLevel::Warning));
  EXPECT_TRUE(engine::Debug::Contains("stored RoomStars2 4", engine::LogLevel::Warning));
}

}  // namespace
