// The last spot through the real room: with three tasks left and 20 s of
// level time without progress, a ping and a soft glow on one remaining task
// for 2 s, again after the next 20 s; nothing under a pause, nothing with
// the accessibility switch off, and the stretch starts again with progress.
#include "frontend/SoundManager.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/ui/Image.h"
#include "room/LastSpot.h"
#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

class LastSpotScene : public RoomSceneFixture {
 protected:
  static LastSpot* Spot() { return Find("Canvas/GlowLayer/LastSpot")->GetComponent<LastSpot>(); }
  static bool Glowing() { return Find("Canvas/GlowLayer/LastSpot")->GetComponent<engine::Image>()->enabled; }
  static bool Pinged() { return SoundManager::Instance()->lastSpot->isPlaying(); }
  // The planner stops at `left` tasks; a move under way may still finish one more.
  void ToLeft(int left, int atLeast) {
    ASSERT_TRUE(ClearRoomWithPlanner(240, false, left));
    ASSERT_TRUE(WaitFor([] { return !RoomScene::bTaskAnim && !Item::bCleaning && !CleaningTool::bCleaning; }, 5));
    ASSERT_GE(GameData::TotalTasks - GameData::CompletedTasks, atLeast);
  }
  void ToThreeLeft() { ToLeft(3, 2); }
};

TEST_F(LastSpotScene, APingAndAGlowComeAfterTwentySecondsAtThreeTasksLeftAndAgainTwentyLater) {
  Start();
  ToThreeLeft();
  const int taken = GameData::TimeTaken;
  ASSERT_TRUE(WaitFor([taken] { return GameData::TimeTaken == taken + 19; }, 21));
  EXPECT_FALSE(Glowing());
  ASSERT_TRUE(WaitFor(Glowing, 1.2f));
  EXPECT_TRUE(Pinged());
  GameObject* first = Spot()->Shown();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->GetComponent<Item>()->bTaskCompleted);
  EXPECT_EQ(Distance(At("Canvas/GlowLayer/LastSpot"), At(first)), 0.0f);
  EXPECT_EQ(MenuManager::activeMenu, "");
  EXPECT_EQ(GameData::HintsLeft, 3) << "it is no hint";
  Wait(LastSpot::kGlowSeconds + 0.1f);
  EXPECT_FALSE(Glowing());
  ASSERT_TRUE(WaitFor(Glowing, 20));
  EXPECT_NE(Spot()->Shown(), first) << "the next remaining task in turn";
}

TEST_F(LastSpotScene, APauseHoldsTheStretchAndTheSwitchTurnsItOff) {
  Start();
  ToThreeLeft();
  Wait(10);
  Tap("Canvas/btnPause");
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpPause") && !Blocked(); }, 4));
  Wait(30);
  EXPECT_FALSE(Glowing()) << "a pause is no level time";
  Tap("Canvas/PopUps/PopUpPause/AnimationHolder/Body/btnResume");
  ASSERT_TRUE(WaitFor(Glowing, 16));

  engine::Settings::SetInt("A11yLastSpot", 0);
  Wait(LastSpot::kGlowSeconds + 25);
  EXPECT_FALSE(Glowing());
}

TEST_F(LastSpotScene, WithMoreThanThreeTasksLeftNothingIsPointedOut) {
  Start();
  ToLeft(5, 4);
  Wait(60);
  EXPECT_FALSE(Glowing());
}

}  // namespace
}  // namespace scene_test
