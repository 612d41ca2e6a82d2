// DailyRewards in a small home scene: what a scene start shows and stores
// for a stored date, the day markers, the coin count through the Collect
// button, day 6, and the quit time written when the app leaves.
#include <gtest/gtest.h>

#include <string>

#include "frontend/DailyRewards.h"
#include "frontend/EscapeButtonManager.h"
#include "frontend/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HomePopUps.h"
#include "support/game/PopUpTestScene.h"

using engine::DateTime;
using engine::GameObject;
using engine::Settings;

namespace {

class DailyRewardsTest : public ::testing::Test {
 protected:
  // Stored dates are text in the current culture, so the culture is fixed before a test writes
  // one. The clock is read through the fixture's now, which lets a test move time by assigning to
  // it.
  void SetUp() override {
    DateTime::SetCulture("en-US");
    DateTime::SetNowSource([this] { return now; });
    DailyRewards::LevelReward = -1;  // whatever a previous scene left
  }
  // The clock source holds a pointer to this fixture and must be gone before the fixture is. The
  // amounts are static and one test changes them, so they are put back for the tests that follow.
  void TearDown() override {
    DateTime::SetNowSource(nullptr);
    DailyRewards::DailyRewardAmount = {0, 100, 200, 300, 400, 500, 1000};
  }

  // Stores the state of the last visit, then starts the home scene today.
  void StartOn(DateTime today, const std::string& quitText, int levelReward) {
    // Written before the scene is loaded, since the pop-up reads both values as it starts.
    Settings::SetString("VremeQuit", quitText);
    Settings::SetInt("LevelReward", levelReward);
    StartOn(today);
  }
  // Starts the scene with whatever is stored already, which serves both a first start with nothing
  // stored and a later visit that reads what an earlier one wrote.
  void StartOn(DateTime today) {
    now = today;
    // Each load builds a new pop-up and points popUp at it, so pointers to parts of the previous
    // one must not be kept across a start.
    scene.Load([this](GameObject& canvas) { popUp = AddDailyRewardPopUp(canvas); });
    scene.input.step(3);  // the pop-up waits for the scene's managers and the other pop-ups' offers
  }

  // Finds a part by its path below the pop-up and gives null when there is none.
  [[nodiscard]] GameObject* Part(const std::string& path) const {
    engine::Transform* t = popUp->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  [[nodiscard]] GameObject* Marker(const std::string& name) const { return Part("AnimationHolder/Body/Days/" + name); }
  [[nodiscard]] bool Pulses(const std::string& name) const {
    return Marker(name)->GetComponent<engine::Animator>()->IsInState(DailyRewards::kDay);
  }
  // The current day's marker is the one whose image is pure white; any other colour counts as
  // unmarked.
  [[nodiscard]] bool Marked(int day) const {
    return Marker("Day" + std::to_string(day) + "/Image")->GetComponent<engine::Image>()->color ==
           engine::Color::White();
  }
  [[nodiscard]] std::string Coins() const {
    return Part(DailyRewards::kMoneyTextPath)->GetComponent<engine::Text>()->text;
  }
  void TapCollect() { scene.Tap(Part("AnimationHolder/Body/btnCollect")); }

  DateTime now{2026, 5, 11, 9, 30, 0};
  sr_test::PopUpTestScene scene;
  GameObject* popUp = nullptr;
};

// Runs the whole path for each case: store the last visit, start the scene, then check visibility,
// the day in memory and in the settings, the active menu and the markers.
TEST_F(DailyRewardsTest, ASceneStartShowsThePopUpOnlyOnANewDayAndMarksTheDay) {
  struct Case {
    const char* what;
    std::string stored;
    int levelBefore;
    DateTime today;
    bool shown;
    int levelAfter;
    const char* pulsing;  // the marker playing "DailyRewardDay"
  };
  // Day 1 has two markers. A gap within the month plays "DayOne", while a wrap after day 6 or a
  // break over a month end plays "Day1", though the day stored is 1 in all three.
  const Case cases[] = {
      {"next day", "5/10/2026 11:00:00 PM", 3, {2026, 5, 11, 0, 5, 0}, true, 4, "Day4"},
      {"gap within the month", "5/10/2026 8:00:00 AM", 3, {2026, 5, 12, 9, 0, 0}, true, 1, "DayOne"},
      {"next day after day 6", "5/10/2026 8:00:00 AM", 6, {2026, 5, 11, 9, 0, 0}, true, 1, "Day1"},
      {"new year", "12/31/2026 8:00:00 PM", 2, {2027, 1, 1, 9, 0, 0}, true, 3, "Day3"},
      {"break over a month end", "12/30/2026 8:00:00 PM", 2, {2027, 1, 2, 9, 0, 0}, true, 1, "Day1"},
      {"same day", "5/11/2026 7:00:00 AM", 3, {2026, 5, 11, 22, 0, 0}, false, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOn(c.today, c.stored, c.levelBefore);
    EXPECT_EQ(popUp->activeSelf(), c.shown);
    EXPECT_EQ(DailyRewards::LevelReward, c.levelAfter);
    EXPECT_EQ(Settings::GetInt("LevelReward"), c.levelAfter);
    EXPECT_EQ(MenuManager::activeMenu, c.shown ? "DailyReward" : "");
    // On the same day nothing is shown, so there is no marker to look at.
    if (!c.pulsing) continue;
    for (int day = 1; day <= 6; ++day) EXPECT_EQ(Marked(day), day == c.levelAfter) << "day " << day;
    EXPECT_TRUE(Pulses(c.pulsing));
    // Picks the day 1 marker that should be still, so that both playing together would be caught.
    const std::string other = std::string(c.pulsing) == "DayOne" ? "Day1" : "DayOne";
    EXPECT_FALSE(Pulses(other));
    scene.Wait(0.5f);
    EXPECT_GT(popUp->GetComponent<engine::CanvasGroup>()->alpha, 0.99f);  // it has arrived
    // The screen is blocked while the pop-up comes in, and taps must get through again once it is
    // there.
    EXPECT_FALSE(scene.blockAll->blocksRaycasts);
  }
}

TEST_F(DailyRewardsTest, TheFirstStartEverShowsNothingAndStoresDayZero) {
  StartOn(now);
  EXPECT_FALSE(popUp->activeSelf());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Settings::GetInt("LevelReward", -1), 0);
  EXPECT_FALSE(Settings::HasKey("VremeQuit"));
}

TEST_F(DailyRewardsTest, AnUnreadableDateIsLoggedAndShowsAndStoresNothing) {
  struct Case {
    const char* what;
    std::string stored;
  };
  const Case cases[] = {
      {"not a date", "yesterday-ish"},
      {"another culture's form", "10.05.2026 23:00:00"},
      {"a day that does not exist", "2/30/2026 8:00:00 AM"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case, so the error logged for one date cannot satisfy the check for the
    // next.
    engine::Debug::ClearLines();
    StartOn(now, c.stored, 2);
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_EQ(Settings::GetInt("LevelReward"), 2);
    // The text that could not be read stays as it was, and so does the day.
    EXPECT_EQ(Settings::GetString("VremeQuit"), c.stored);
    EXPECT_TRUE(engine::Debug::Contains("is not a en-US date", engine::LogLevel::Error));
  }
}

TEST_F(DailyRewardsTest, AStoredDayOutsideTheStreakStartsFromZero) {
  // 9 is outside the streak and is taken as 0. The visit is on the next day, so the result is 1
  // and not 10.
  StartOn({2026, 5, 11, 9, 0, 0}, "5/10/2026 8:00:00 AM", 9);
  EXPECT_EQ(DailyRewards::LevelReward, 1);
  EXPECT_TRUE(engine::Debug::Contains("is not 0 to 6", engine::LogLevel::Warning));
}

TEST_F(DailyRewardsTest, CollectCountsTheDaysCoinsUpOnceStoresTheTimeAndSendsThePopUpOff) {
  StartOn({2026, 5, 11, 9, 0, 0}, "5/10/2026 8:00:00 AM", 1);
  ASSERT_EQ(DailyRewards::LevelReward, 2);
  EXPECT_EQ(Coins(), "0");
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.top(), "ClosePopUpMenuEsc*DailyReward");
  scene.Wait(0.5f);

  // The clock moves on by 20 seconds, so the time stored below can only come from the collecting
  // and not from the scene start.
  now = {2026, 5, 11, 9, 0, 20};
  TapCollect();  // the tap itself takes two frames; the first step shows at once
  // Day 2 is worth 200, counted in ten steps of 20, and the first step is already visible when the
  // tap returns.
  std::vector<std::string> shown{Coins()};
  // Nine steps remain after the first, so twelve waits leave room to see that the count stops.
  // Only changes are recorded; a second count set off by the extra tap would alter the list.
  for (int step = 0; step < 12; ++step) {
    scene.Wait(DailyRewards::kCountStepSeconds);
    if (Coins() != shown.back()) shown.push_back(Coins());
    if (step == 2) TapCollect();  // a second tap changes nothing
  }
  const std::vector<std::string> expected{"20", "40", "60", "80", "100", "120", "140", "160", "180", "200"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "5/11/2026 9:00:20 AM");
  // The pop-up leaves after its delay, and the extra 0.35 seconds cover the way out.
  scene.Wait(DailyRewards::kDepartDelaySeconds + 0.35f);
  EXPECT_FALSE(popUp->activeSelf());
  EXPECT_EQ(MenuManager::activeMenu, "");
  EXPECT_TRUE(EscapeButtonManager::EscapeButonFunctionStack.empty());
  EXPECT_EQ(Coins(), "200");
}

// Day 6 has an amount of 1000, but Collect does not count it: the text stays at "0", the pop-up
// closes directly and the stored time is not renewed.
TEST_F(DailyRewardsTest, OnDaySixCollectCountsNothingAndThePopUpLeaves) {
  StartOn({2026, 5, 11, 9, 0, 0}, "5/10/2026 8:00:00 AM", 5);
  ASSERT_EQ(DailyRewards::LevelReward, 6);
  scene.Wait(0.5f);
  TapCollect();
  // A second tap while the pop-up is leaving must not close it again, which would pop one more
  // entry.
  TapCollect();
  scene.Wait(0.5f);
  EXPECT_EQ(Coins(), "0");
  EXPECT_FALSE(popUp->activeSelf());
  EXPECT_TRUE(EscapeButtonManager::EscapeButonFunctionStack.empty());  // one close, one entry popped
  EXPECT_EQ(Settings::GetString("VremeQuit"), "5/10/2026 8:00:00 AM");  // no count, no new time
}

TEST_F(DailyRewardsTest, ClosedByTheBackKeyMidCountThePopUpIsNotClosedTwice) {
  StartOn({2026, 5, 11, 9, 0, 0}, "5/10/2026 8:00:00 AM", 0);
  // The stack is rebuilt with the base entry below the pop-up's. If the end of the count closed
  // the pop-up a second time, "ExitGame" would be popped too, and the checks below would notice.
  EscapeButtonManager::EscapeButonFunctionStack = {};
  EscapeButtonManager::AddEscapeButonFunction("ExitGame", "");  // the home screen's base entry
  EscapeButtonManager::AddEscapeButonFunction("ClosePopUpMenuEsc", "DailyReward");
  scene.Wait(0.5f);
  TapCollect();
  scene.canvas->SendMessage("ClosePopUpMenuEsc", std::string("DailyReward"));  // what the back key sends
  // Long enough for the count to finish and for the delayed departure that would follow it.
  scene.Wait(1.5f);
  EXPECT_FALSE(popUp->activeSelf());
  ASSERT_EQ(EscapeButtonManager::EscapeButonFunctionStack.size(), 1u);
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.top(), "ExitGame");
  EXPECT_EQ(Coins(), "100");  // the count itself ran to its end
}

// A tenth of 105 is 10.5, so ten equal whole steps miss it: 10 each gives 100 and 11 each gives
// 110. The text must still end on exactly 105.
TEST_F(DailyRewardsTest, AnAmountThatTenthsDoNotAddUpToEndsOnItsSum) {
  DailyRewards::DailyRewardAmount[1] = 105;
  StartOn({2026, 5, 11, 9, 0, 0}, "5/10/2026 8:00:00 AM", 0);
  scene.Wait(0.5f);
  TapCollect();
  scene.Wait(2);
  EXPECT_EQ(Coins(), "105");
  EXPECT_FALSE(popUp->activeSelf());
}

TEST_F(DailyRewardsTest, GoingToTheBackgroundOrQuittingStoresTheTimeInTheDeviceCulture) {
  DateTime::SetCulture("de-DE");
  StartOn({2026, 5, 11, 9, 0, 0});
  now = {2026, 5, 11, 21, 7, 5};
  // Going into the background writes the time, in the day.month.year form of the culture set
  // above.
  scene.world.HoldApplicationPause(&scene, true);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "11.05.2026 21:07:05");
  now = {2026, 5, 11, 21, 8, 0};
  // Coming back writes nothing: the clock says 21:08:00 by now, but the text still holds 21:07:05.
  scene.world.HoldApplicationPause(&scene, false);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "11.05.2026 21:07:05");
  scene.world.SendApplicationQuit();
  EXPECT_EQ(Settings::GetString("VremeQuit"), "11.05.2026 21:08:00");

  // Read back with the same culture on the next day, it continues the streak.
  StartOn({2026, 5, 12, 8, 0, 0});
  EXPECT_TRUE(popUp->activeSelf());
  // The first start stored day 0, and the quit time written on 11 May makes 12 May the next day,
  // so the streak moves to 1.
  EXPECT_EQ(DailyRewards::LevelReward, 1);
}

}  // namespace
