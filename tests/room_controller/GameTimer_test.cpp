// The level timer on its own: a camera object with the timer, a time text
// whose animator has "bTimerBlink", and a listener that answers "OutOfTime"
// the way the room controller does (it pauses the level).
#include <gtest/gtest.h>

#include <string>

#include "RoomFixture.h"

using namespace room_test;
using engine::GameObject;

namespace {

class TimeUpListener : public engine::Behaviour {
 public:
  TimeUpListener() { OnMessage("OutOfTime", &TimeUpListener::OutOfTime); }
  void OutOfTime() {
    ++count;
    RoomScene::bPause = true;
  }
  int count = 0;
};

}  // namespace

class GameTimerTest : public RoomFixture {
 protected:
  // A running timer at `seconds`, its first tick (the frame after its start) done.
  void StartTimer(int seconds, bool paused) {
    GameData::TimeLeft = seconds;
    RoomScene::bPause = paused;
    {
      engine::BuildScope build;
      GameObject* camera = GameObject::Create("Main Camera");
      timer = camera->AddComponent<GameTimer>();
      listener = camera->AddComponent<TimeUpListener>();
      GameObject* text = GameObject::Create("TxtTimeLeft");
      timer->txtTimeLeft = text->AddComponent<engine::Text>();
      text->AddComponent<engine::Animator>(TriggerRecorder({}, {"bTimerBlink"}));
    }
    RunFor(2 * kFrame);
  }
  [[nodiscard]] std::string Shown() const { return timer->txtTimeLeft->text; }
  [[nodiscard]] bool Blinking() const { return timer->animTimeLeft->GetBool("bTimerBlink"); }

  TimeUpListener* listener = nullptr;
};

TEST_F(GameTimerTest, FormatsMinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> cases[] = {{285, "4:45"}, {60, "1:00"}, {9, "0:09"}, {0, "0:00"}, {600, "10:00"}, {-4, "0:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameTimer::FormatTime(seconds), text) << seconds;
}

TEST_F(GameTimerTest, CountsOncePerSecondWhileTheLevelRuns) {
  StartTimer(285, false);
  EXPECT_EQ(Shown(), "4:44");  // the first tick comes without waiting a second
  RunFor(1.0f);
  EXPECT_EQ(Shown(), "4:43");
  RunFor(3.0f);
  EXPECT_EQ(GameData::TimeLeft, 280);
}

TEST_F(GameTimerTest, NoCountingWhilePausedOrInTheTutorial) {
  StartTimer(285, true);
  RunFor(3.0f);
  EXPECT_EQ(Shown(), "4:45");
  RoomScene::bPause = false;
  TutorialState::bTutorial = true;
  RunFor(3.0f);
  EXPECT_EQ(Shown(), "4:45");
  EXPECT_EQ(GameData::TimeLeft, 285);
}

TEST_F(GameTimerTest, BlinksOverTheLastTenSeconds) {
  StartTimer(12, false);  // 11 after the first tick
  EXPECT_FALSE(Blinking());
  RunFor(1.0f);
  EXPECT_EQ(Shown(), "0:10");
  EXPECT_TRUE(Blinking());
  RunFor(9.0f);
  EXPECT_EQ(Shown(), "0:01");
  EXPECT_TRUE(Blinking());
  RunFor(1.0f);
  EXPECT_EQ(Shown(), "0:00");
  EXPECT_FALSE(Blinking());
}

TEST_F(GameTimerTest, TheVideoCheckRunsOnceAtThreeSecondsEvenWhilePaused) {
  StartTimer(3, true);
  RunFor(3.0f);
  EXPECT_TRUE(timer->bTestWatchVideo3Sec);
  EXPECT_EQ(Lines("test10s"), 1);
  EXPECT_EQ(GameData::TimeLeft, 3);
}

TEST_F(GameTimerTest, TimeIsUpInTheTickThatShowsZero) {
  StartTimer(2, false);  // 1 after the first tick
  EXPECT_EQ(listener->count, 0);
  RunFor(1.0f);
  EXPECT_EQ(Shown(), "0:00");
  EXPECT_EQ(listener->count, 1);
  EXPECT_TRUE(GameData::bOutOfTime);
}

TEST_F(GameTimerTest, TimeUpIsSentOnceAndWaitsForCleaningToEnd) {
  CleaningTool::bCleaning = true;  // a duster is still wiping
  StartTimer(2, false);
  RunFor(2.0f);
  EXPECT_EQ(Shown(), "0:00");
  EXPECT_EQ(GameData::TimeLeft, 0);
  EXPECT_EQ(listener->count, 0);
  EXPECT_FALSE(GameData::bOutOfTime);

  CleaningTool::bCleaning = false;
  Item::bCleaning = true;  // then an item's finishing sequence
  RunFor(1.0f);
  EXPECT_EQ(listener->count, 0);
  Item::bCleaning = false;
  RunFor(1.0f);
  EXPECT_EQ(listener->count, 1);
  EXPECT_TRUE(GameData::bOutOfTime);
  RunFor(3.0f);
  EXPECT_EQ(listener->count, 1);  // the level paused in answer
}

TEST_F(GameTimerTest, StopTimerFreezesTheDisplayAndTheBlink) {
  StartTimer(8, false);  // 7 after the first tick
  EXPECT_TRUE(Blinking());
  timer->gameObject()->SendMessage("StopTimer");
  EXPECT_EQ(Shown(), "0:07");
  EXPECT_FALSE(Blinking());
  RunFor(3.0f);
  EXPECT_EQ(Shown(), "0:07");
  EXPECT_EQ(GameData::TimeLeft, 7);
}
