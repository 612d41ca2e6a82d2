// Hints: three free hints, each shown about 2 s with touches blocked a
// little longer; none while one shows or with less than 3 s left; two more
// bought with videos (5 s each, the second disables the button); a failed
// hint video costs nothing; the tutorial's hint is free and ends the
// tutorial for good.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "platform/ads/TestAdMode.h"

using namespace room_test;
using engine::ads::TestAdMode;

class RoomHints : public RoomFixture {
 protected:
  [[nodiscard]] bool HintShowing() const {
    return helpImageBG->activeSelf() && scene->HintBg->alpha == 1 && scene->HintSprites.front()->color.a == 1;
  }
  [[nodiscard]] bool HintGone() const {
    return !helpImageBG->activeSelf() && scene->HintBg->alpha == 0 && scene->HintSprites.front()->color.a == 0 &&
           !scene->bHintActivated && !Blocked();
  }
};

TEST_F(RoomHints, AFreeHintShowsForTwoSecondsAndBlocksTouchesMeanwhile) {
  BuildAndPlay();
  scene->ShowHint();
  EXPECT_EQ(GameData::HintsLeft, 2);
  EXPECT_EQ(scene->txtHintsLeft->text, "2");
  EXPECT_EQ(scene->imgHintsLeft->sprite, scene->hintsLeft[2]);
  EXPECT_TRUE(scene->bHintActivated);
  EXPECT_TRUE(HintShowing());
  EXPECT_TRUE(Blocked());

  scene->ShowHint();  // pressed again while it shows: nothing
  EXPECT_EQ(GameData::HintsLeft, 2);

  RunFor(1.9f);
  EXPECT_TRUE(HintShowing());
  RunFor(0.3f);
  EXPECT_EQ(scene->HintBg->alpha, 0);  // faded, touches still blocked
  EXPECT_TRUE(Blocked());
  RunFor(0.5f);
  EXPECT_TRUE(HintGone());
}

// No ads manager here, so no video is on offer either: the bulb dims.
TEST_F(RoomHints, TheThirdFreeHintHidesTheBadge) {
  BuildAndPlay();
  for (int i = 0; i < 3; ++i) {
    scene->ShowHint();
    RunFor(2.7f);
  }
  EXPECT_EQ(GameData::HintsLeft, 0);
  EXPECT_FALSE(scene->imgHintsLeft->enabled);
  EXPECT_EQ(hintButtonFace->sprite, scene->imgHintsLeftOff);
  EXPECT_LT(hintButtonFace->color.a, 1.0f);
  EXPECT_TRUE(HintGone());
}

TEST_F(RoomHints, NoHintWithLessThanThreeSecondsLeft) {
  BuildAndPlay();
  GameData::TimeLeft = 2;
  scene->ShowHint();
  EXPECT_EQ(GameData::HintsLeft, 3);
  EXPECT_FALSE(scene->bHintActivated);
  EXPECT_FALSE(helpImageBG->activeSelf());
}

TEST_F(RoomHints, TwoHintsCanBeBoughtWithVideosThenTheButtonIsOff) {
  BuildAndPlay();
  AddAds(TestAdMode::Fill);
  GameData::HintsLeft = 0;

  scene->ShowHint();
  EXPECT_EQ(scene->menuWatchVideoName, "HintsButton");
  EXPECT_FALSE(RoomScene::bPause);  // the level runs while the video is asked for
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(scene->videoBonusHints, 1);
  EXPECT_EQ(scene->menuWatchVideoName, "");
  EXPECT_FALSE(GameData::bWatchVideoStart);
  EXPECT_TRUE(scene->bVideoBonusHintActivated);
  EXPECT_TRUE(HintShowing());
  EXPECT_TRUE(scene->btnHintsLeft->interactable);
  RunFor(4.9f);
  EXPECT_TRUE(HintShowing());  // a bought hint stays 3 s longer
  RunFor(0.7f);
  EXPECT_TRUE(HintGone());
  EXPECT_EQ(GameData::HintsLeft, 0);

  scene->ShowHint();
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(scene->videoBonusHints, 2);
  EXPECT_FALSE(scene->btnHintsLeft->interactable);
  EXPECT_EQ(hintButtonFace->sprite, scene->imgHintsLeftOff);
  RunFor(6.0f);

  scene->ShowHint();  // both videos used: no more requests
  EXPECT_EQ(scene->menuWatchVideoName, "");
  EXPECT_FALSE(GameData::bWatchVideoStart);
}

TEST_F(RoomHints, AFailedHintVideoShowsAMessageAndCostsNothing) {
  BuildAndPlay();
  AddAds(TestAdMode::NoFill);
  GameData::HintsLeft = 0;
  scene->ShowHint();
  EXPECT_TRUE(RoomScene::bPause);
  EXPECT_TRUE(Open(scene->PopUpVideoNotAvailable));
  EXPECT_EQ(scene->menuWatchVideoName, "");
  EXPECT_FALSE(GameData::bWatchVideoStart);
  EXPECT_TRUE(engine::Debug::Contains("ERROR HintsButton", engine::LogLevel::Info));

  RunFor(2.4f);
  EXPECT_TRUE(Open(scene->PopUpVideoNotAvailable));
  RunFor(0.2f);
  EXPECT_FALSE(Open(scene->PopUpVideoNotAvailable));
  RunFor(0.8f);
  EXPECT_FALSE(RoomScene::bPause);
  EXPECT_EQ(scene->videoBonusHints, 0);
  EXPECT_EQ(GameData::HintsLeft, 0);
  EXPECT_TRUE(scene->btnHintsLeft->interactable);
}

TEST_F(RoomHints, ClosingTheMessageResumesTheLevel) {
  BuildAndPlay();
  AddAds(TestAdMode::NoFill);
  GameData::HintsLeft = 0;
  scene->ShowHint();
  RunFor(1.0f);
  scene->btnClosePopUpVideoNotAvailable();
  EXPECT_FALSE(Open(scene->PopUpVideoNotAvailable));
  RunFor(0.8f);
  EXPECT_FALSE(RoomScene::bPause);
  RunFor(2.0f);  // the message's own timer was stopped with it
  EXPECT_FALSE(RoomScene::bPause);
}

TEST_F(RoomHints, TheTutorialHintIsFreeShowsLongerAndEndsTheTutorial) {
  engine::Settings::DeleteKey("TUTORIAL");
  Build();
  RunFor(2.1f);
  ASSERT_TRUE(TutorialState::bTutorial);
  TutorialState::TutorialPhase = LessonPhase::hintWait;  // the tutorial waits for the hint button

  scene->ShowHint();
  EXPECT_EQ(GameData::HintsLeft, 3);
  EXPECT_EQ(TutorialState::TutorialPhase, LessonPhase::hintPressed);
  RunFor(3.9f);
  EXPECT_TRUE(HintShowing());
  EXPECT_TRUE(TutorialState::bTutorial);
  RunFor(0.8f);
  EXPECT_TRUE(HintGone());
  EXPECT_FALSE(TutorialState::bTutorial);
  EXPECT_EQ(TutorialState::TutorialPhase, LessonPhase::over);
  EXPECT_EQ(GameData::TutorialShown, 1);
  EXPECT_EQ(engine::Settings::GetInt("TUTORIAL"), 1);
}

TEST_F(RoomHints, ADuringTutorialHintOutsideItsLessonIsFreeAndEndsNothing) {
  engine::Settings::DeleteKey("TUTORIAL");
  Build();
  RunFor(2.1f);
  TutorialState::TutorialPhase = LessonPhase::tapWait;
  scene->ShowHint();
  EXPECT_EQ(GameData::HintsLeft, 3);
  RunFor(3.0f);
  EXPECT_TRUE(HintGone());
  EXPECT_TRUE(TutorialState::bTutorial);
  EXPECT_EQ(TutorialState::TutorialPhase, LessonPhase::tapWait);
  EXPECT_FALSE(engine::Settings::HasKey("TUTORIAL"));
}
