// Time running out: the extra-time offer (once per level, only if a video
// was ready at the 3-second check), accepted, declined or failed; and the
// request flag that is cleared once its answer is in, so the 3-second check
// never plays a video nobody asked for nor leaves the level paused.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "platform/ads/TestAdMode.h"
#include "platform/ads/TestAdNetworkScreen.h"

using namespace room_test;
using engine::ads::TestAdMode;
using engine::ads::TestAdNetworkScreen;

class RoomVideo : public RoomFixture {
 protected:
  // Plays on until the timer has sent "OutOfTime" (at most limit seconds).
  void RunOutOfTime(float limit = 10) {
    for (int i = 0; i < static_cast<int>(limit / kFrame) && !GameData::bOutOfTime; ++i) engine_.world.Step(kFrame);
    ASSERT_TRUE(GameData::bOutOfTime);
    RunFor(kFrame);
  }
};

TEST_F(RoomVideo, TheOfferIsMadeOnceAndAVideoRestartsTheClockAtOneMinute) {
  BuildAndPlay();
  AddAds(TestAdMode::Fill);
  GameData::TimeLeft = 5;
  RunOutOfTime();
  EXPECT_TRUE(GameData::bWatchVideoReady);
  EXPECT_TRUE(RoomScene::bPause);
  EXPECT_TRUE(Open(scene->PopUpWatchVideoForTime));
  EXPECT_FALSE(Open(scene->PopUpLevelFailed));
  EXPECT_EQ(scene->videoBonusTime, 1);
  EXPECT_EQ(timer->txtTimeLeft->text, "0:00");

  scene->btnWatchVideoTime();
  EXPECT_EQ(scene->menuWatchVideoName, "Time");
  EXPECT_TRUE(Blocked());
  ASSERT_TRUE(WatchVideo());
  EXPECT_EQ(GameData::TimeLeft, 60);  // set to the bonus, not added to what was left
  EXPECT_FALSE(GameData::bOutOfTime);
  EXPECT_FALSE(GameData::bWatchVideoStart);
  EXPECT_FALSE(Open(scene->PopUpWatchVideoForTime));
  RunFor(1.0f);  // the game's clock stood still under the video: the unblock and the release come now
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(RoomScene::bPause);
  RunFor(0.8f);  // counting again from 1:00
  EXPECT_GE(GameData::TimeLeft, 58);
  EXPECT_LE(GameData::TimeLeft, 59);
  EXPECT_EQ(timer->txtTimeLeft->text, GameTimer::FormatTime(GameData::TimeLeft));

  GameData::TimeLeft = 2;  // the second time-up of the level
  RunOutOfTime();
  EXPECT_TRUE(Open(scene->PopUpLevelFailed));
  EXPECT_FALSE(Open(scene->PopUpWatchVideoForTime));
  EXPECT_EQ(scene->videoBonusTime, 1);
}

TEST_F(RoomVideo, NoVideoAtTheThreeSecondCheckMeansTheLevelIsLost) {
  BuildAndPlay();
  AddAds(TestAdMode::NoFill);
  GameData::TimeLeft = 5;
  RunOutOfTime();
  EXPECT_FALSE(GameData::bWatchVideoReady);
  EXPECT_TRUE(Open(scene->PopUpLevelFailed));
  EXPECT_FALSE(Open(scene->PopUpWatchVideoForTime));
  EXPECT_EQ(scene->videoBonusTime, 0);
}

TEST_F(RoomVideo, DecliningTheOfferStopsTheTimerAndLosesTheLevel) {
  BuildAndPlay();
  AddAds(TestAdMode::Fill);
  GameData::TimeLeft = 4;
  RunOutOfTime();
  ASSERT_TRUE(Open(scene->PopUpWatchVideoForTime));
  scene->btnTimeNoThanksClick();
  EXPECT_FALSE(Open(scene->PopUpWatchVideoForTime));
  EXPECT_FALSE(timer->IsInvoking("TimerTick"));
  RunFor(0.4f);
  EXPECT_FALSE(Open(scene->PopUpLevelFailed));
  RunFor(0.2f);
  EXPECT_TRUE(Open(scene->PopUpLevelFailed));
  EXPECT_TRUE(Blocked());  // stays on; the pop-up lies above it
  EXPECT_EQ(TestAdNetworkScreen::Top(), nullptr);
}

// Ready at the check, gone when asked: the offer closes, the message follows
// half a second later, and closing it loses the level.
TEST_F(RoomVideo, AFailedTimeVideoShowsTheMessageThenTheLevelIsLost) {
  BuildAndPlay();
  AddAds(TestAdMode::NoFill);
  GameData::TimeLeft = 3;
  RunFor(kFrame * 70);  // the 3-second check has run: nothing ready
  GameData::bWatchVideoReady = true;  // as if a video had been ready then
  RunOutOfTime();
  ASSERT_TRUE(Open(scene->PopUpWatchVideoForTime));

  scene->btnWatchVideoTime();
  EXPECT_FALSE(Open(scene->PopUpWatchVideoForTime));
  EXPECT_TRUE(RoomScene::bPause);
  EXPECT_FALSE(GameData::bWatchVideoStart);
  EXPECT_EQ(scene->menuWatchVideoName, "Time");
  RunFor(0.4f);
  EXPECT_FALSE(Open(scene->PopUpVideoNotAvailable));
  RunFor(0.2f);
  EXPECT_TRUE(Open(scene->PopUpVideoNotAvailable));
  RunFor(3.0f);
  EXPECT_TRUE(Open(scene->PopUpVideoNotAvailable));  // this one waits for its close button

  scene->btnClosePopUpVideoNotAvailable();
  EXPECT_EQ(scene->menuWatchVideoName, "");
  EXPECT_FALSE(Open(scene->PopUpVideoNotAvailable));
  RunFor(0.6f);
  EXPECT_TRUE(Open(scene->PopUpLevelFailed));
  EXPECT_FALSE(timer->IsInvoking("TimerTick"));
}

// A failed hint video earlier in the level: its answer cleared the request,
// so the timer's check at 3 s only looks and the level plays on.
TEST_F(RoomVideo, AnAnsweredRequestDoesNotTurnTheThreeSecondCheckIntoOne) {
  BuildAndPlay();
  AddAds(TestAdMode::NoFill);
  GameData::HintsLeft = 0;
  scene->ShowHint();
  RunFor(3.5f);  // the message closes itself and the level resumes
  ASSERT_FALSE(RoomScene::bPause);
  engine::Debug::ClearLines();

  GameData::TimeLeft = 4;
  RunFor(2.0f);
  EXPECT_TRUE(timer->bTestWatchVideo3Sec);
  EXPECT_FALSE(RoomScene::bPause);
  EXPECT_FALSE(Open(scene->PopUpVideoNotAvailable));
  EXPECT_FALSE(engine::Debug::Contains("ERROR", engine::LogLevel::Info));
}

TEST_F(RoomVideo, ABoughtHintDoesNotMakeTheThreeSecondCheckPlayAVideo) {
  BuildAndPlay();
  AddAds(TestAdMode::Fill);
  GameData::HintsLeft = 0;
  scene->ShowHint();
  ASSERT_TRUE(WatchVideo());
  RunFor(6.0f);

  GameData::TimeLeft = 4;
  RunFor(2.0f);
  EXPECT_TRUE(timer->bTestWatchVideo3Sec);
  EXPECT_TRUE(GameData::bWatchVideoReady);
  EXPECT_EQ(TestAdNetworkScreen::Top(), nullptr);  // looked, played nothing
}

// An error answer nobody waits for must not pause the level for good.
TEST_F(RoomVideo, AnUnaskedVideoErrorIsIgnored) {
  BuildAndPlay();
  scene->gameObject()->SendMessage("FinishWatchingVideoError", true);
  EXPECT_FALSE(RoomScene::bPause);
  EXPECT_TRUE(engine::Debug::Contains("no request waiting", engine::LogLevel::Warning));
}

namespace {

// Counts what the room hears on its camera object.
class OutOfTimeCounter : public engine::Behaviour {
 public:
  OutOfTimeCounter() { OnMessage("OutOfTime", &OutOfTimeCounter::OutOfTime); }
  void OutOfTime() { ++heard; }
  int heard = 0;
};

}  // namespace

// The game is paused under the video: the countdown does not run, and a
// hint bought with it shows its full 5 s once the player can see it again.
TEST_F(RoomVideo, TheClockStandsStillUnderAVideoAndABoughtHintStartsWhenItHasGone) {
  BuildAndPlay();
  AddAds(TestAdMode::Fill);
  GameData::HintsLeft = 0;
  const int timeLeft = GameData::TimeLeft;
  scene->ShowHint();
  ASSERT_NE(TestAdNetworkScreen::Top(), nullptr);
  RunFor(20);  // the countdown, the reward, and a player who takes a while to close it
  EXPECT_EQ(GameData::TimeLeft, timeLeft);
  EXPECT_EQ(timer->txtTimeLeft->text, GameTimer::FormatTime(timeLeft));
  EXPECT_EQ(scene->videoBonusHints, 1);  // the reward came before the close
  ASSERT_TRUE(TestAdNetworkScreen::PressClose());
  RunFor(4.5f);
  EXPECT_TRUE(scene->bHintActivated);
  EXPECT_TRUE(helpImageBG->activeSelf());
  RunFor(1.5f);
  EXPECT_FALSE(scene->bHintActivated);
  EXPECT_LT(GameData::TimeLeft, timeLeft);  // and the clock runs again
}

// A hint's reward finds the level paused by someone else: that pause stays,
// the clock stays stopped, and "OutOfTime" is not sent a second time.
class HintReward : public RoomVideo {
 protected:
  void ArrivesAfter(const std::function<void()>& pause) {
    BuildAndPlay();
    auto* counter = scene->gameObject()->AddComponent<OutOfTimeCounter>();
    GameData::HintsLeft = 0;
    scene->menuWatchVideoName = "HintsButton";  // a hint video is playing
    pause();
    ASSERT_TRUE(RoomScene::bPause);
    const int timeLeft = GameData::TimeLeft;
    scene->gameObject()->SendMessage("FinishWatchingVideo", true);
    RunFor(3);
    EXPECT_TRUE(RoomScene::bPause);
    EXPECT_EQ(GameData::TimeLeft, timeLeft);
    EXPECT_LE(counter->heard, 1);
  }
};

TEST_F(HintReward, AfterTimeIsUpTheLevelStaysLost) {
  ArrivesAfter([this] {
    GameData::TimeLeft = 2;
    RunOutOfTime();
  });
  EXPECT_TRUE(Open(scene->PopUpLevelFailed) || Open(scene->PopUpWatchVideoForTime));
}

TEST_F(HintReward, AfterTheBackKeyThePausePopUpKeepsTheClockStopped) {
  ArrivesAfter([this] { scene->btnPauseClick(); });
  EXPECT_TRUE(Open(scene->PopUpPause));
}
