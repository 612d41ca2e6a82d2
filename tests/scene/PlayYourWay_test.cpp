// The opt-in ways to play, through the real input: a relaxed room that
// cannot be lost and counts its time up, the stars and best time a clear
// earns and keeps, and their switches in the settings pop-up.
#include <string>

#include "platform/ui/Image.h"
#include "room/GameTimer.h"
#include "scene/RoomSceneFixture.h"
#include "state/RoomRecords.h"

namespace scene_test {
namespace {

const std::string kCompleted = "Canvas/PopUps/PopUpLevelCompleted/AnimationHolder/Body/Result/";

class PlayYourWay : public RoomSceneFixture {
 protected:
  static bool StarLit(const std::string& path) {
    return Find(path)->GetComponent<engine::Image>()->color.a == 1;
  }
};

TEST_F(PlayYourWay, ARelaxedRoomLeftAloneForTenMinutesNeverFailsAndIsClearedAfterwards) {
  Start({.room = 2, .relaxed = true});
  const int full = GameData::TimeLeft;
  EXPECT_LE(GameData::TimeTaken, 1);  // counting up from nothing
  EXPECT_EQ(TextOf("Canvas/TimeLeft/txtTimeLeft"), GameTimer::FormatTime(GameData::TimeTaken));
  Wait(600);
  EXPECT_EQ(GameData::TimeLeft, full);
  EXPECT_FALSE(GameData::bOutOfTime);
  EXPECT_EQ(MenuManager::activeMenu, "");
  EXPECT_NEAR(GameData::TimeTaken, 600, 1);
  EXPECT_EQ(TextOf("Canvas/TimeLeft/txtTimeLeft"), GameTimer::FormatTime(GameData::TimeTaken));

  // Paused, the time taken stands still as a countdown would.
  Tap("Canvas/btnPause");
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpPause") && !Blocked(); }, 4));
  const int taken = GameData::TimeTaken;
  Wait(30);
  EXPECT_EQ(GameData::TimeTaken, taken);
  Tap("Canvas/PopUps/PopUpPause/AnimationHolder/Body/btnResume");
  ASSERT_TRUE(WaitFor([] { return !RoomScene::bPause && !Blocked(); }, 5));

  ASSERT_TRUE(ClearRoomWithPlanner());
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpLevelCompleted") != nullptr; }, 3));
  EXPECT_EQ(GameData::LastLevel, 1);  // room 2 was not the newest reached; the clear itself is what counts
  EXPECT_TRUE(StarLit(kCompleted + "Star1"));
  EXPECT_FALSE(StarLit(kCompleted + "Star2"));
  EXPECT_EQ(TextOf(kCompleted + "Time"), "Time " + GameTimer::FormatTime(GameData::TimeTaken));
  EXPECT_EQ(engine::Settings::GetInt("RoomStars2"), 1);
  EXPECT_EQ(engine::Settings::GetInt("RoomBestTime2"), GameData::TimeTaken);
}

TEST_F(PlayYourWay, RelaxedSwitchedOnInARoomAppliesFromTheNextRoom) {
  Start({.room = 1, .ads = engine::ads::TestAdMode::NoFill});
  engine::Settings::SetInt("RelaxedMode", 1);
  Wait(5);
  EXPECT_LT(GameData::TimeLeft, GameData::RoomSeconds(1));
  EXPECT_FALSE(GameData::bRelaxed);
  Tap("Canvas/btnMenu");
  Wait(0.5f);
  Tap("Canvas/MoreOptionsMenu/btnReplay");
  ASSERT_TRUE(WaitFor([] { return GameData::bRelaxed && !RoomScene::bPause; }, 8));
  EXPECT_EQ(GameData::TimeLeft, GameData::RoomSeconds(1));
}

TEST_F(PlayYourWay, AQuickClearEarnsThreeStarsAndANewBestOnlyWhenTheRecordFalls) {
  struct Case {
    int storedStars, storedSeconds;
    bool newBest;
  };
  for (const Case& c : {Case{0, 0, true}, Case{3, 1, false}, Case{2, 1, true}}) {
    SCOPED_TRACE(c.storedStars);
    Launch({.room = 1});
    if (c.storedStars > 0) {
      engine::Settings::SetInt("RoomStars1", c.storedStars);
      engine::Settings::SetInt("RoomBestTime1", c.storedSeconds);
    }
    Wait(2.1f);
    ASSERT_TRUE(ClearRoomWithPlanner());
    ASSERT_TRUE(WaitFor([] { return PopUp("PopUpLevelCompleted") != nullptr; }, 3));
    for (const char* star : {"Star1", "Star2", "Star3"}) EXPECT_TRUE(StarLit(kCompleted + star));
    EXPECT_EQ(Find(kCompleted + "NewBest") != nullptr, c.newBest);
    EXPECT_EQ(RoomRecords::Read(1).stars, 3);
    EXPECT_EQ(RoomRecords::Read(1).bestSeconds, c.storedSeconds ? c.storedSeconds : GameData::TimeTaken);
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace scene_test
