// The level's flow around the set-up: counting tasks and the end (pop-up a
// second later, the next room unlocked, the win after room 8, a count that
// never passes the total), pause and its refusals, and the more-options
// menu that closes itself after five seconds of unpaused play.
// A pause ends only by its own release.
#include <gtest/gtest.h>

#include <string>

#include "RoomFixture.h"
#include "frontend/EscapeButtonManager.h"
#include "platform/core/SceneManager.h"

using namespace room_test;
using engine::Vector3;

class RoomFlow : public RoomFixture {
 protected:
  void CompleteTasks(int n) {
    for (int i = 0; i < n; ++i) scene->gameObject()->SendMessage("TaskCompleted", Vector3(1, 1, 0));
    RunFor(kFrame);
  }
  [[nodiscard]] std::string TaskState() const { return scene->animTasks->currentStateName(); }
};

TEST_F(RoomFlow, TasksAreCountedUntilTheLastEndsTheLevel) {
  BuildAndPlay();
  CompleteTasks(23);
  EXPECT_EQ(scene->txtCompletedTasks->text, "23");
  EXPECT_EQ(TaskState(), "tTaskCompleted");
  EXPECT_FALSE(RoomScene::bPause);

  CompleteTasks(1);
  EXPECT_EQ(scene->txtCompletedTasks->text, "24");
  EXPECT_EQ(TaskState(), "tAllTasksCompleted");
  EXPECT_TRUE(RoomScene::bPause);
  EXPECT_FALSE(timer->IsInvoking("TimerTick"));  // the timer stopped at once
  RunFor(0.9f);
  EXPECT_FALSE(Open(scene->PopUpLevelCompleted));
  EXPECT_EQ(GameData::LastLevel, 1);
  RunFor(0.2f);
  EXPECT_TRUE(Open(scene->PopUpLevelCompleted));
  EXPECT_EQ(GameData::LastLevel, 2);
  EXPECT_EQ(engine::Settings::GetInt("LastLevel"), 2);

  CompleteTasks(1);  // a late finish changes nothing on the counter
  EXPECT_EQ(GameData::CompletedTasks, 24);
  EXPECT_EQ(scene->txtCompletedTasks->text, "24");
}

TEST_F(RoomFlow, ClearingRoomEightShowsTheWinAndUnlocksNothing) {
  GameData::LastLevel = 8;
  BuildAndPlay(8);
  CompleteTasks(GameData::TotalTasks);
  RunFor(1.1f);
  EXPECT_TRUE(Open(scene->PopUpWIN));
  EXPECT_FALSE(Open(scene->PopUpLevelCompleted));
  EXPECT_EQ(GameData::LastLevel, 8);
}

TEST_F(RoomFlow, PauseOpensThePopUpAndResumeRunsTheLevelAgain) {
  BuildAndPlay();
  scene->btnPauseClick();
  EXPECT_TRUE(RoomScene::bPause);
  EXPECT_TRUE(Open(scene->PopUpPause));
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(scene->BlockAll, blocker);  // found by its name, "ForegroundBlockAll"
  RunFor(2.9f);
  EXPECT_TRUE(Blocked());
  RunFor(0.2f);
  EXPECT_FALSE(Blocked());  // the blocker lets go once the pop-up has animated in

  scene->btnResumeGameClick();
  EXPECT_FALSE(Open(scene->PopUpPause));
  RunFor(0.6f);
  EXPECT_TRUE(RoomScene::bPause);
  RunFor(0.2f);
  EXPECT_FALSE(RoomScene::bPause);
}

// More apps closed by its button and then once more by the back key leaves
// two releases waiting; a pause between them must not be ended by the second.
TEST_F(RoomFlow, APauseOutlastsTheReleasesOfAnEarlierOne) {
  BuildAndPlay();
  const int clock = GameData::TimeLeft;
  scene->btnMoreAppsClick();
  scene->btnCloseMoreAppsClick();
  RunFor(0.3f);
  scene->btnCloseMoreAppsClick();
  RunFor(0.5f);
  ASSERT_FALSE(RoomScene::bPause);  // the first release

  scene->btnPauseClick();
  const int paused = GameData::TimeLeft;
  RunFor(3.0f);
  EXPECT_TRUE(Open(scene->PopUpPause));
  EXPECT_TRUE(RoomScene::bPause);
  EXPECT_EQ(GameData::TimeLeft, paused);  // the clock stands still under the pop-up
  EXPECT_LE(paused, clock);
}

// More apps closed by its button takes its back-key entry with it: the back
// key pauses again, and a late close message finds nothing to release.
TEST_F(RoomFlow, MoreAppsClosedByItsButtonLeavesTheBackKeyToThePause) {
  BuildAndPlay();
  auto& backKey = EscapeButtonManager::EscapeButonFunctionStack;
  backKey = {};
  EscapeButtonManager::AddEscapeButonFunction("btnPauseClick");
  scene->btnMoreAppsClick();
  ASSERT_EQ(backKey.top(), "btnCloseMoreAppsClick");
  scene->btnCloseMoreAppsClick();
  EXPECT_EQ(backKey.top(), "btnPauseClick");
  RunFor(1.0f);
  ASSERT_FALSE(RoomScene::bPause);

  scene->btnPauseClick();
  scene->btnCloseMoreAppsClick();
  RunFor(1.5f);
  EXPECT_TRUE(RoomScene::bPause);
  EXPECT_TRUE(Open(scene->PopUpPause));
  EXPECT_NE(backKey.top(), "btnCloseMoreAppsClick");
}

TEST_F(RoomFlow, PauseIsRefusedWhileTheLevelCannotStop) {
  struct Case {
    const char* why;
    void (*arrange)();
  };
  const Case cases[] = {
      {"already paused", [] { RoomScene::bPause = true; }},
      {"tutorial", [] { TutorialState::bTutorial = true; }},
      {"task animation", [] { RoomScene::bTaskAnim = true; }},
      {"all tasks done", [] { GameData::CompletedTasks = GameData::TotalTasks; }},
  };
  BuildAndPlay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    RoomScene::bPause = false;
    TutorialState::bTutorial = false;
    RoomScene::bTaskAnim = false;
    GameData::CompletedTasks = 0;
    c.arrange();
    const bool pausedBefore = RoomScene::bPause;
    scene->btnPauseClick();
    EXPECT_FALSE(Open(scene->PopUpPause));
    EXPECT_EQ(RoomScene::bPause, pausedBefore);
  }
}

TEST_F(RoomFlow, PauseClosesAnOpenMoreOptionsMenu) {
  BuildAndPlay();
  scene->btnMenuClick();
  ASSERT_TRUE(RoomScene::bMoreOptionsMenu);
  scene->btnPauseClick();
  RunFor(kFrame);
  EXPECT_FALSE(RoomScene::bMoreOptionsMenu);
  EXPECT_EQ(scene->animMoreOptionsMenu->currentStateName(), "tHide");
  EXPECT_FLOAT_EQ(scene->BtnMenuBG->transform()->localScale().x, 1);
}

// Five seconds of unpaused play close the menu; time under a pop-up does not count.
TEST_F(RoomFlow, TheMoreOptionsMenuHidesAfterFiveSecondsOfPlay) {
  BuildAndPlay();
  scene->btnMenuClick();
  RunFor(kFrame);
  EXPECT_EQ(scene->animMoreOptionsMenu->currentStateName(), "tShow");
  EXPECT_FLOAT_EQ(scene->BtnMenuBG->transform()->localScale().x, -1);

  RunFor(2.0f);
  scene->btnMoreAppsClick();  // pauses without touching the menu
  ASSERT_TRUE(Open(scene->PopUpCrossPromotion));
  RunFor(10.0f);
  EXPECT_TRUE(RoomScene::bMoreOptionsMenu);
  scene->btnCloseMoreAppsClick();
  RunFor(0.7f + 2.2f);  // the pause lifts 0.7 s later; 4.5 s of play have counted by now
  EXPECT_TRUE(RoomScene::bMoreOptionsMenu);
  RunFor(1.0f);
  EXPECT_FALSE(RoomScene::bMoreOptionsMenu);
  EXPECT_EQ(scene->animMoreOptionsMenu->currentStateName(), "tHide");
  EXPECT_EQ(scene->BtnMenuBG->transform()->localScale(), Vector3::One());
  EXPECT_EQ(Lines("HIDE MORE OPTIONS"), 1);
}

TEST_F(RoomFlow, ClosingTheMenuByHandStopsItsCountdown) {
  BuildAndPlay();
  scene->btnMenuClick();
  RunFor(1.0f);
  scene->btnMenuClick();
  EXPECT_FALSE(RoomScene::bMoreOptionsMenu);
  EXPECT_FLOAT_EQ(scene->BtnMenuBG->transform()->localScale().x, 1);
  RunFor(6.0f);
  EXPECT_EQ(Lines("HIDE MORE OPTIONS"), 0);
}

TEST_F(RoomFlow, MoreAppsIsRefusedDuringTheTutorial) {
  BuildAndPlay();
  TutorialState::bTutorial = true;
  scene->btnMoreAppsClick();
  EXPECT_FALSE(Open(scene->PopUpCrossPromotion));
  EXPECT_FALSE(RoomScene::bPause);
}

TEST_F(RoomFlow, NextLevelRaisesTheRoomAndLoadsItAgain) {
  std::string built;
  engine_.world.RegisterScene("Room", [&] { built = "Room"; });
  BuildAndPlay();
  scene->btnNextLevelClick();  // outside a frame the load happens at once: `scene` is gone after this
  EXPECT_EQ(built, "Room");
  EXPECT_EQ(GameData::CurrentLevel, 2);
  EXPECT_EQ(RoomScene::selectedRoom, 2);
}

TEST_F(RoomFlow, HomeStopsTheTimerAndBlocksInputUntilTheLoad) {
  engine_.world.RegisterScene("Map", [] {});
  BuildAndPlay();
  // Pressed during a frame, as a real tap is: the load waits for the frame's end.
  struct Press : engine::Behaviour {
    RoomScene* room = nullptr;
    bool blocked = false, timerStopped = false;
    GameTimer* timer = nullptr;
    engine::CanvasGroup* blocker = nullptr;
    void Update() override {
      if (!room) return;
      room->btnHomeClick();
      blocked = blocker->blocksRaycasts;
      timerStopped = !timer->IsInvoking("TimerTick");
      room = nullptr;
    }
  };
  auto* press = engine::GameObject::Create("Press")->AddComponent<Press>();
  engine::GameObject::DontDestroyOnLoad(press->gameObject());
  press->room = scene;
  press->timer = timer;
  press->blocker = blocker;
  RunFor(2 * kFrame);
  EXPECT_TRUE(press->blocked);
  EXPECT_TRUE(press->timerStopped);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Map");
}
