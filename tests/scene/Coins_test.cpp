// Coins through the real input: the daily reward fills the balance the
// home screen shows, a room sells a hint once the free ones are gone and
// the extra minute beside the video, and a price the balance does not
// cover is dimmed and refused. Every change is in the store at once.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Image.h"
#include "scene/FrontEndFixture.h"
#include "scene/RoomSceneFixture.h"
#include "state/CoinPurse.h"

namespace scene_test {
namespace {

// True for as long as the help image can be found. Being a plain function, it can be handed to
// WaitFor as the condition.
bool HintShowing() { return engine::GameObject::Find("CanvasHint/HelpImageBG") != nullptr; }
// Any alpha below 1 counts as dimmed. The object must exist and carry an Image.
bool Dimmed(const std::string& path) {
  return engine::GameObject::Find(path)->GetComponent<engine::Image>()->color.a < 1;
}

class CoinsFromHome : public FrontEndFixture {
 protected:
  // The time source is global, so a fixed day would carry over into later tests. Clearing it here
  // also covers a test that an ASSERT ended early, since TearDown still runs then.
  void TearDown() override {
    engine::DateTime::SetNowSource(nullptr);
    FrontEndFixture::TearDown();
  }
  // The home screen and the room keep the label under the same path, so this one helper serves
  // both scenes.
  static std::string Balance() { return Find("Canvas/CoinBalance/Text")->GetComponent<engine::Text>()->text; }
};

// The balance goes from 0 to 100 with the reward and back to 0 with the hint, so the second
// purchase has nothing to pay with.
TEST_F(CoinsFromHome, AHintBoughtAfterTheDailyRewardLowersTheStoredBalanceByAHundred) {
  const engine::DateTime today{2026, 5, 11, 9, 30, 0};
  engine::DateTime::SetCulture("en-US");
  engine::DateTime::SetNowSource([today] { return today; });
  // A last visit exactly one day back makes the reward due. The culture is set first because the
  // date is stored as culture-formatted text, and the store is filled before Start because the
  // home screen opens the reward by itself.
  engine::Settings::SetString("VremeQuit", today.AddDays(-1).ToCultureString());
  Start("Home", engine::ads::TestAdMode::NoFill);
  EXPECT_EQ(Balance(), "0");
  ASSERT_TRUE(WaitFor([] { return Open("DailyReward") && !Blocked(); }, 5));
  Tap("Canvas/PopUps/DailyReward/AnimationHolder/Body/btnCollect");
  Wait(kFrame);
  EXPECT_EQ(engine::Settings::GetInt("CoinBalance"), 100);  // day 1, kept before the count has ended
  ASSERT_TRUE(WaitFor([] { return !Open("DailyReward") && !Blocked(); }, 5));
  EXPECT_EQ(Balance(), "100");

  Tap("Canvas/btnPlay");
  ASSERT_TRUE(WaitForScene("Map"));
  Tap("Canvas/ButtonPlayRoom1");
  ASSERT_TRUE(WaitFor([] { return Scene() == "Room" && !RoomScene::bPause; }, 4));
  EXPECT_EQ(Balance(), "100");
  EXPECT_EQ(Find("Canvas/btnBuyHint"), nullptr) << "free hints first";
  // Uses up the three free hints. Each round waits until the hint is gone and the screen takes
  // presses again, so that every tap starts a new hint.
  for (int i = 0; i < 3; ++i) {
    Tap("Canvas/btnHints");
    ASSERT_TRUE(WaitFor([] { return !HintShowing() && !Blocked(); }, 5));
  }
  ASSERT_NE(Find("Canvas/btnBuyHint"), nullptr);
  // A balance equal to the price still covers it: 100 coins for a hint that costs 100.
  EXPECT_FALSE(Dimmed("Canvas/btnBuyHint"));
  Tap("Canvas/btnBuyHint");
  EXPECT_TRUE(WaitFor(HintShowing, 1));
  EXPECT_EQ(engine::Settings::GetInt("CoinBalance"), 0);
  // The bought hint must have ended before the next press, or HintShowing would still report it
  // and the refusal could not be seen.
  ASSERT_TRUE(WaitFor([] { return !HintShowing() && !Blocked(); }, 5));
  EXPECT_EQ(Balance(), "0");
  EXPECT_TRUE(Dimmed("Canvas/btnBuyHint"));
  Tap("Canvas/btnBuyHint");
  Wait(0.5f);
  EXPECT_FALSE(HintShowing()) << "no coins, no hint";
  EXPECT_EQ(engine::Settings::GetInt("CoinBalance"), 0);
}

class CoinsInARoom : public RoomSceneFixture {
 protected:
  // Brings the level to its end through the real timer: four seconds left, then slightly more than
  // four seconds of game time, then the pop-up. An ASSERT here leaves only this helper, not the
  // calling test.
  void RunOut() {
    GameData::TimeLeft = 4;
    Wait(4.05f);
    ASSERT_TRUE(WaitFor([] { return PopUp("PopUpWatchVideoForTime") && !Blocked(); }, 3));
  }
  static constexpr const char* kBuy = "Canvas/PopUps/PopUpWatchVideoForTime/AnimationHolder/Body/btnBuyTime";
};

// The minute costs 200 coins: 250 before the press leaves 50 after it. The clock then stands at a
// full 60 seconds and the out-of-time flag is cleared.
TEST_F(CoinsInARoom, TheExtraMinuteCanBeBoughtBesideTheVideoWhenTheBalanceCoversIt) {
  Launch({});
  engine::Settings::SetInt("CoinBalance", 250);
  Wait(2.1f);
  RunOut();
  EXPECT_FALSE(Dimmed(kBuy));
  Tap(kBuy);
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpWatchVideoForTime") == nullptr && !RoomScene::bPause; }, 3));
  EXPECT_EQ(GameData::TimeLeft, 60);
  EXPECT_FALSE(GameData::bOutOfTime);
  EXPECT_EQ(engine::Settings::GetInt("CoinBalance"), 50);
  EXPECT_EQ(Find("TestAdPage"), nullptr) << "bought, not watched";
}

// 150 coins are below the price of 200, so the press must change neither the pop-up nor the
// balance. The video then gives the same 60 seconds and leaves the 150 coins alone.
TEST_F(CoinsInARoom, AShortBalanceShowsThePriceDimmedAndTheVideoStillWorks) {
  Launch({});
  engine::Settings::SetInt("CoinBalance", 150);
  Wait(2.1f);
  RunOut();
  EXPECT_TRUE(Dimmed(kBuy));
  Tap(kBuy);
  Wait(1);
  EXPECT_NE(PopUp("PopUpWatchVideoForTime"), nullptr);
  EXPECT_EQ(engine::Settings::GetInt("CoinBalance"), 150);
  Tap("Canvas/PopUps/PopUpWatchVideoForTime/AnimationHolder/Body/btnWatchVideo");
  ASSERT_TRUE(CloseAdvert());
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpWatchVideoForTime") == nullptr && !RoomScene::bPause; }, 3));
  EXPECT_EQ(GameData::TimeLeft, 60);
  EXPECT_EQ(engine::Settings::GetInt("CoinBalance"), 150);
}

}  // namespace
}  // namespace scene_test
