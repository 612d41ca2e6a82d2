// The level around the tasks, through the real HUD, pop-ups, back key and
// the local test adverts: pause and resume, hints (free, bought with a
// video, unavailable, and the tutorial's), and running out of time with and
// without a video, accepted or declined.
#include "platform/ui/Image.h"
#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

// Drives the level's HUD and pop-ups with taps and the back key, then reads the outcome from scene
// objects and the static game state. The helpers look their objects up afresh on each call, so no
// pointer is carried from one call to the next. Tests about running out of time set the clock
// close to its end and leave the last tick to the level. They all need the room's scene, so
// Start() comes first.
class RoomSceneLevel : public RoomSceneFixture {
 protected:
  static bool HintShowing() { return Find("CanvasHint/HelpImageBG") != nullptr; }
  // Gives the art name even while the badge is hidden, so tests check the image's enabled flag
  // separately.
  static std::string BadgeArt() { return Find("btnHints/imgHintsLeft")->GetComponent<engine::Image>()->sprite.art; }
  void PressHint() { Tap("Canvas/btnHints"); }
  // The button's own picture, apart from the badge on it. An alpha below 1 is how the tests see
  // that no hint is on offer.
  static engine::Image* HintFace() { return Find("Canvas/btnHints")->GetComponent<engine::Image>(); }
  // Runs the clock down to `seconds` left, as the level would.
  void LeaveSeconds(int seconds) {
    // One second more than asked, so that the level's own tick makes the last step: for 3 the
    // clock is set to 4 and ticks down to 3. The wait is 63 frames, three more than a second, so a
    // tick falls inside it wherever the current second stood. The room must be running, because a
    // paused clock does not tick.
    GameData::TimeLeft = seconds + 1;
    Wait(1.05f);
  }
  // Waits until the pop-up exists and the screen is no longer blocked, because a tap during its
  // opening would not reach the button. A failed ASSERT leaves this helper but not the test that
  // called it.
  void PressIn(const std::string& popUp, const std::string& button) {
    ASSERT_TRUE(WaitFor([&] { return PopUp(popUp) && !Blocked(); }, 3)) << popUp << " did not open";
    Tap("Canvas/PopUps/" + popUp + "/AnimationHolder/Body/" + button);
  }
};

TEST_F(RoomSceneLevel, PauseButtonAndBackKeyPauseAndPlayResumes) {
  Start();
  Tap("Canvas/btnPause");
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpPause") != nullptr; }, 1));
  EXPECT_TRUE(RoomScene::bPause);
  EXPECT_EQ(MenuManager::activeMenu, "PopUpPause");
  // Read after the pop-up is up, so that a tick just before the pause cannot upset the comparison.
  const std::string time = TextOf("Canvas/TimeLeft/txtTimeLeft");
  // Longer than three ticks, so a clock that still ran would show another text.
  Wait(3.2f);  // the pop-up keeps the screen blocked while it settles
  EXPECT_EQ(TextOf("Canvas/TimeLeft/txtTimeLeft"), time) << "the clock stands still while paused";
  PressIn("PopUpPause", "btnResume");
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpPause") == nullptr && !RoomScene::bPause; }, 5));

  // The second pause comes from the key, which also shows that resuming left the room able to
  // pause again.
  input_->back();
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpPause") != nullptr; }, 1)) << "the back key pauses the room";
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.top(), "btnPauseClick");
}

TEST_F(RoomSceneLevel, ThreeFreeHintsThenVideosBuyTwoMore) {
  Start();
  EXPECT_EQ(BadgeArt(), "HintBadge3");
  // Each round spends one free hint, so the count after it runs 2, 1, 0. Waiting for the screen to
  // unblock matters: the next press would otherwise be swallowed.
  for (int left = 2; left >= 0; --left) {
    PressHint();
    EXPECT_TRUE(HintShowing());
    EXPECT_TRUE(Blocked()) << "touches wait while the hint shows";
    ASSERT_TRUE(WaitFor([] { return !HintShowing() && !Blocked(); }, 4));
    EXPECT_EQ(GameData::HintsLeft, left);
    // At 0 the badge turns to the video art instead of a number, which is checked after the loop.
    if (left > 0) {
      EXPECT_EQ(BadgeArt(), "HintBadge" + std::to_string(left));
    }
  }
  EXPECT_TRUE(Find("btnHints/imgHintsLeft")->GetComponent<engine::Image>()->enabled);
  EXPECT_EQ(BadgeArt(), "HintBadgeVideo") << "the free ones are gone: a video buys the next";
  EXPECT_EQ(HintFace()->sprite.art, "Hint");
  EXPECT_EQ(HintFace()->color.a, 1.0f);

  // Relies on the default ad mode, Fill, so that a video is there to play.
  for (int bought = 1; bought <= 2; ++bought) {
    PressHint();
    ASSERT_TRUE(CloseAdvert()) << "a rewarded video plays for hint " << bought;
    ASSERT_TRUE(WaitFor(HintShowing, 2));
    Wait(4);
    EXPECT_TRUE(HintShowing()) << "a bought hint stays 5 s";
    ASSERT_TRUE(WaitFor([] { return !HintShowing() && !Blocked(); }, 4));
  }
  // After two bought hints the button itself goes dead, unlike the case where no video can be had,
  // where it stays live and answers with a message.
  EXPECT_FALSE(Find("Canvas/btnHints")->GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(GameData::HintsLeft, 0);
  EXPECT_FALSE(Find("btnHints/imgHintsLeft")->GetComponent<engine::Image>()->enabled) << "nothing left to offer";
  EXPECT_LT(HintFace()->color.a, 1.0f);
}

TEST_F(RoomSceneLevel, NoVideoForAHintShowsAMessageAndCostsNothing) {
  Start({.ads = engine::ads::TestAdMode::NoFill});
  // Spends the free hints directly; the wait that follows gives the HUD time to show it.
  GameData::HintsLeft = 0;
  Wait(1);
  EXPECT_FALSE(Find("btnHints/imgHintsLeft")->GetComponent<engine::Image>()->enabled) << "no free hint, no video";
  EXPECT_LT(HintFace()->color.a, 1.0f);
  PressHint();
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpMessage") != nullptr; }, 1));
  EXPECT_EQ(TextOf("PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"),
            "Video not available at the moment");
  // Nothing is tapped here: the message has to close by itself and let the room run again.
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpMessage") == nullptr && !RoomScene::bPause; }, 4));
  EXPECT_FALSE(HintShowing());
  EXPECT_TRUE(Find("Canvas/btnHints")->GetComponent<engine::Button>()->interactable);
}

TEST_F(RoomSceneLevel, TheTutorialEndsWithAFreeHintAndIsStoredAsDone) {
  Start({.room = 1, .tutorialDone = false});
  const auto* hint = Find("Canvas/btnHints")->GetComponent<engine::Button>();
  EXPECT_FALSE(hint->interactable) << "the hint waits for its lesson";
  // A tool still flying home from the show takes no drag.
  ASSERT_TRUE(WaitFor(
      [] { return Tutorial::TutorialPhase == LessonPhase::toolWait && Tool(1) && !Tool(1)->bMovingBack; }, 10));
  // Tool(1) searches the slot, and finds nothing while the tutorial's hand carries the duster.
  // That is why the wait above tests it for null before asking whether it is moving back.
  DragTo(Tool(1)->gameObject(), At(Tutorial::Instance->F1End));
  ASSERT_TRUE(WaitFor([] { return Tutorial::TutorialPhase == LessonPhase::tapWait; }, 10));
  // The lesson's item is the first child of its start anchor, here and in the drag below.
  Tap(Tutorial::Instance->F2Start->transform()->GetChild(0)->gameObject());
  ASSERT_TRUE(WaitFor([] { return Tutorial::TutorialPhase == LessonPhase::dragWait; }, 15));
  DragTo(Tutorial::Instance->F3Start->transform()->GetChild(0)->gameObject(), At(Tutorial::Instance->F3End));
  ASSERT_TRUE(WaitFor([] { return Tutorial::TutorialPhase == LessonPhase::hintWait; }, 10));
  EXPECT_TRUE(hint->interactable);
  EXPECT_EQ(TextOf("Canvas/TimeLeft/txtTimeLeft"), "4:45") << "the clock waits for the tutorial";
  PressHint();
  ASSERT_TRUE(WaitFor([] { return Tutorial::TutorialPhase == LessonPhase::over; }, 6));
  // Three is the full free allowance, so the press above took nothing from it.
  EXPECT_EQ(GameData::HintsLeft, 3) << "the tutorial's hint is free";
  EXPECT_EQ(engine::Settings::GetInt("TUTORIAL", 0), 1);
  // One task each from the tool, tap and drag lessons; the hint lesson completes none.
  EXPECT_EQ(GameData::CompletedTasks, 3);
}

TEST_F(RoomSceneLevel, OutOfTimeWithAVideoOffersAMinuteOnce) {
  Start();
  // Stops at 3 on the way down, because going straight for 0 would set the clock from its full
  // time to 1 and leave the check out.
  LeaveSeconds(3);  // the video check
  EXPECT_TRUE(GameData::bWatchVideoReady);
  LeaveSeconds(0);
  PressIn("PopUpWatchVideoForTime", "btnWatchVideo");
  ASSERT_TRUE(CloseAdvert());
  EXPECT_EQ(TextOf("Canvas/TimeLeft/txtTimeLeft"), "1:00") << "the bought minute shows as the room comes back";
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpWatchVideoForTime") == nullptr && !RoomScene::bPause; }, 3));
  EXPECT_EQ(GameData::TimeLeft, 60);
  EXPECT_FALSE(GameData::bOutOfTime);

  // Runs the bought minute out as well. Adverts still fill, so the missing offer can only come
  // from the one already used.
  LeaveSeconds(0);
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpLevelFailed") != nullptr; }, 2)) << "the offer comes once a level";
  EXPECT_EQ(PopUp("PopUpWatchVideoForTime"), nullptr);
  PressIn("PopUpLevelFailed", "btnReplay");
  // Twice the room's 2 s start wait, so a clock running under the advert would have ticked by now.
  Wait(4);  // the interstitial after Replay stays up
  EXPECT_EQ(TextOf("Canvas/TimeLeft/txtTimeLeft"), "4:45") << "the new room's clock does not run under it";
  ASSERT_TRUE(CloseAdvert());
  ASSERT_TRUE(WaitFor([] { return !RoomScene::bPause; }, 3));
  // Room 1 starts at 4:45, which is 285 s; 284 leaves room for one tick after the pause ends.
  EXPECT_GE(GameData::TimeLeft, 284) << "replay starts room 1 again";
  EXPECT_EQ(PopUp("PopUpLevelFailed"), nullptr);
}

TEST_F(RoomSceneLevel, DecliningTheOfferLosesTheLevel) {
  Start();
  LeaveSeconds(3);
  LeaveSeconds(0);
  PressIn("PopUpWatchVideoForTime", "btnNoThanks");
  // A video was ready, so the level is lost here through the refusal and not for want of an
  // advert.
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpLevelFailed") && !Blocked(); }, 4));
  EXPECT_EQ(PopUp("PopUpWatchVideoForTime"), nullptr);
  PressIn("PopUpLevelFailed", "btnHome");
  ASSERT_TRUE(WaitFor([] { return engine::SceneManager::ActiveSceneName() == "Map"; }, 3));
  EXPECT_NE(Find("Canvas/ButtonPlayRoom1"), nullptr);
}

TEST_F(RoomSceneLevel, OutOfTimeWithoutAVideoLosesAtOnce) {
  Start({.ads = engine::ads::TestAdMode::NoFill});
  LeaveSeconds(3);
  // The same check as with a filled advert, but it finds none, so the level goes on to the failed
  // pop-up without an offer.
  EXPECT_FALSE(GameData::bWatchVideoReady);
  LeaveSeconds(0);
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpLevelFailed") != nullptr; }, 2));
  EXPECT_TRUE(SoundManager::Instance()->levelFailed->isPlaying()) << "the fanfare comes with the pop-up";
  EXPECT_FALSE(SoundManager::Instance()->levelCleared->isPlaying());
  EXPECT_EQ(PopUp("PopUpWatchVideoForTime"), nullptr);
  EXPECT_EQ(TextOf("Canvas/TimeLeft/txtTimeLeft"), "0:00");
}

}  // namespace
}  // namespace scene_test
