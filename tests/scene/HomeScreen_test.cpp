// The home screen through the real input: Play, the level flags it resets,
// the sound button, the settings pop-up, the back key's rules and the run's
// one rate decision.
#include <string>

#include "frontend/HomeScene.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/FrontEndFixture.h"

namespace scene_test {
namespace {

class HomeScreen : public FrontEndFixture {
 protected:
  // The component sits on the home scene's camera, so this and ShowsSoundOn can be used only while
  // Home is the loaded scene.
  static HomeScene* Home() { return Find("Main Camera")->GetComponent<HomeScene>(); }
  // Compares the icon with the scene's own sprite for sound on, so the check does not depend on
  // the name of the art.
  static bool ShowsSoundOn() {
    return Find("Canvas/btnSound/Icon")->GetComponent<engine::Image>()->sprite.art == Home()->SoundOn.art;
  }
  static bool AdvertUp() { return Find("TestAdPage") != nullptr; }
};

TEST_F(HomeScreen, PlayLoadsTheMapOnceEvenWhenPressedTwice) {
  Start("Home");
  Tap("Canvas/btnPlay");
  Tap("Canvas/btnPlay");
  EXPECT_EQ(Scene(), "Home");
  // The scene was still Home right after both presses, so the load comes with a delay. The extra
  // half second that follows gives a second load, had the second press caused one, time to show up
  // in the count.
  ASSERT_TRUE(WaitFor([] { return Scene() == "Map"; }, 0.35f));
  Wait(0.5f);
  EXPECT_EQ(Loads("Map"), 1);
}

TEST_F(HomeScreen, LeavingHomeSetsTheTutorialFromTheStoredFlag) {
  struct Case {
    int stored;  // -1: absent
    bool tutorial;
  };
  for (const Case c : {Case{-1, true}, Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.stored);
    // SetUp stores TUTORIAL as 1, so the store is opened anew; otherwise the absent case would
    // find that value.
    engine::Settings::OpenInMemory();
    if (c.stored >= 0) engine::Settings::SetInt("TUTORIAL", c.stored);
    // Both flags start with the opposite of what is expected, so a value left over from an earlier
    // round cannot pass. They are checked after the single frame that Start runs, without any
    // press.
    Tutorial::bTutorial = !c.tutorial;
    GameData::bOutOfTime = true;
    Start("Home");
    EXPECT_EQ(Tutorial::bTutorial, c.tutorial);
    EXPECT_FALSE(GameData::bOutOfTime);
    // Each round needs a fresh game. The SetUp after the last round leaves an open store and no
    // game for the framework's own TearDown, which allows for a missing game.
    TearDown();
    SetUp();
  }
}

TEST_F(HomeScreen, TheSoundButtonSwitchesAndEveryScreenShowsTheSwitchAsItIs) {
  Start("Home");
  EXPECT_TRUE(ShowsSoundOn());
  Tap("Canvas/btnSound");
  EXPECT_EQ(SoundManager::soundOn, 0);
  // The default of -1 makes a key that was never written fail here instead of reading as 0, which
  // would look like a stored off.
  EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), 0);
  EXPECT_FALSE(ShowsSoundOn());
  Tap("Canvas/btnPlay");
  ASSERT_TRUE(WaitForScene("Map"));
  // The home component is not there on the map, so the icon is compared by the name of its art
  // instead of through ShowsSoundOn.
  EXPECT_EQ(Find("Canvas/btnSound/Icon")->GetComponent<engine::Image>()->sprite.art, "SoundOff");
  Tap("Canvas/btnSound");  // on again, on the map
  Tap("Canvas/btnBack");
  ASSERT_TRUE(WaitFor([] { return !Blocked(); }));
  Tap("Canvas/PopUps/PopUpAreYouSure/AnimationHolder/Body/btnYes");
  ASSERT_TRUE(WaitForScene("Home"));
  EXPECT_TRUE(ShowsSoundOn());
}

TEST_F(HomeScreen, SettingsTogglesActAtOnceAndTheHomeButtonFollows) {
  Start("Home");
  SoundManager* sound = SoundManager::Instance();
  Tap("Canvas/btnSettings");
  ASSERT_TRUE(WaitFor([] { return Open("PopUpSettings") && !Blocked(); }));
  const std::string body = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/";
  Tap(body + "ButtonMusic");
  EXPECT_FALSE(sound->menuMusic->isPlaying());
  EXPECT_EQ(engine::Settings::GetInt("MusicOn", -1), 0);
  // The image over the button marks the switch as off, so it is enabled exactly when the music is
  // not playing.
  EXPECT_TRUE(Find(body + "ButtonMusic/MusicOnOff")->GetComponent<engine::Image>()->enabled);
  Tap(body + "ButtonSound");
  // The two switches act differently: music off stops the menu music, while sound off mutes the
  // effect sources.
  EXPECT_TRUE(sound->buttonClick->mute());
  EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), 0);
  // The home icon behind the pop-up is read after one more frame, while the sources and the stored
  // values are checked right after the tap.
  Wait(kFrame);
  EXPECT_FALSE(ShowsSoundOn());
  Tap(body + "ButtonMusic");
  EXPECT_TRUE(sound->menuMusic->isPlaying());
  Tap(body + "btnClose");
  EXPECT_TRUE(WaitFor([] { return !Open("PopUpSettings") && !Blocked(); }));
}

// The sound changes four times from three places: off in the pop-up, on by the home button, off in
// the pop-up again, then on by a direct call. The mark has to follow the real state each time and
// not its own last press.
TEST_F(HomeScreen, SettingsShowTheSoundAsItIsAfterTheHomeButtonFlippedIt) {
  Start("Home");
  const std::string body = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/";
  const auto soundMarkedOff = [&] { return Find(body + "ButtonSound/SoundOnOff")->GetComponent<engine::Image>()->enabled; };
  const auto openSettings = [&] {
    Tap("Canvas/btnSettings");
    return WaitFor([] { return Open("PopUpSettings") && !Blocked(); });
  };
  ASSERT_TRUE(openSettings());
  Tap(body + "ButtonSound");
  EXPECT_TRUE(soundMarkedOff());
  Tap(body + "btnClose");
  ASSERT_TRUE(WaitFor([] { return !Open("PopUpSettings") && !Blocked(); }));
  Tap("Canvas/btnSound");
  ASSERT_EQ(SoundManager::soundOn, 1);
  ASSERT_TRUE(openSettings());
  EXPECT_FALSE(soundMarkedOff());
  Tap(body + "ButtonSound");  // turns it off, as the mark said it would
  EXPECT_EQ(SoundManager::soundOn, 0);
  EXPECT_TRUE(soundMarkedOff());
  // No button is pressed here, so the open pop-up has to pick up the change by itself within a
  // frame.
  SoundManager::Instance()->SetSound(true);  // flipped while the pop-up is open
  Wait(kFrame);
  EXPECT_FALSE(soundMarkedOff());
}

TEST_F(HomeScreen, BackKeyOffersTheAdvertOnceThenDoesNothing) {
  Start("Home");
  Wait(1);  // the test network has its interstitial ready
  ASSERT_EQ(StackTop(), "ExitGame");
  Back();
  ASSERT_TRUE(WaitFor([] { return AdvertUp(); }, 1));
  // The press used up the scene's only entry, which is why the second press below finds nothing to
  // run and shows no advert.
  EXPECT_EQ(StackSize(), 0u);
  EXPECT_EQ(Scene(), "Home");  // the key never quits
  // The close button is not there from the start of the advert, hence the long limit; the wait
  // ends as soon as it appears.
  ASSERT_TRUE(WaitFor([] { return Find("TestAdPage/TestAdClose") != nullptr; }, 40));
  Tap("TestAdPage/TestAdClose");
  ASSERT_TRUE(WaitFor([] { return !AdvertUp(); }, 2));
  Wait(2.5f);
  Back();
  Wait(1);
  EXPECT_FALSE(AdvertUp());
  EXPECT_EQ(StackSize(), 0u);
}

TEST_F(HomeScreen, BackKeyClosesAPopUpAndHandsTheKeyBackToTheScene) {
  Start("Home");
  Tap("Canvas/btnSettings");
  ASSERT_TRUE(WaitFor([] { return Open("PopUpSettings") && !Blocked(); }));
  // An entry holds the action and, after the star, the pop-up it closes. It lies on top of the
  // scene's ExitGame, so one back press removes it and leaves ExitGame as the single entry.
  EXPECT_EQ(StackTop(), "ClosePopUpMenuEsc*PopUpSettings");
  Back();
  EXPECT_TRUE(WaitFor([] { return !Open("PopUpSettings"); }, 1));
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_EQ(StackTop(), "ExitGame");
  EXPECT_TRUE(MenuManager::activeMenu.empty());
}

}  // namespace
}  // namespace scene_test

namespace scene_test {
namespace {

TEST_F(HomeScreen, TheMessagePopUpShowsItsTextsAndOkClosesIt) {
  Start("Home");
  // Calls the menu manager directly, since no button of the home screen is needed to raise a
  // message.
  Find("Canvas")->GetComponent<MenuManager>()->ShowPopUpMessage("Oops", "No video right now.");
  ASSERT_TRUE(WaitFor([] { return Open("PopUpMessage") && !Blocked(); }));
  const std::string body = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/";
  EXPECT_EQ(Find(body + "HeaderHolder/TextHeader")->GetComponent<engine::Text>()->text, "Oops");
  EXPECT_EQ(Find(body + "ContentHolder/TextBG/TextMessage")->GetComponent<engine::Text>()->text, "No video right now.");
  Tap(body + "btnClose");
  EXPECT_TRUE(WaitFor([] { return !Open("PopUpMessage") && !Blocked(); }));
  EXPECT_EQ(StackTop(), "ExitGame");
}

TEST_F(HomeScreen, TheFirstHomeScreenOfARunOffersTheRatePromptWhenItIsDue) {
  struct Case {
    int rated;  // -1: absent
    int starts;
    bool shown;
    int startsAfter;
  };
  // The prompt is due from six starts on, unless alreadyRated is 1; an absent key counts like 0.
  // Showing it sets the counter to 0, so 6 and 9 both become 0, while 5 starts, or 9 with a rating
  // given, leave the counter as it was.
  for (const Case c : {Case{-1, 6, true, 0}, Case{-1, 5, false, 5}, Case{0, 9, true, 0}, Case{1, 9, false, 9}}) {
    SCOPED_TRACE(testing::Message() << "alreadyRated " << c.rated << ", appStartedNumber " << c.starts);
    // The absent case is left unwritten, which works because SetUp opens a new store for every
    // round.
    if (c.rated >= 0) engine::Settings::SetInt("alreadyRated", c.rated);
    engine::Settings::SetInt("appStartedNumber", c.starts);
    Start("Home");
    Wait(0.5f);
    EXPECT_EQ(Open("PopUpRate"), c.shown);
    EXPECT_EQ(engine::Settings::GetInt("appStartedNumber", -1), c.startsAfter);
    TearDown();
    SetUp();
  }
}

TEST_F(HomeScreen, ARunOffersTheRatePromptOnItsFirstHomeScreenOnly) {
  engine::Settings::SetInt("appStartedNumber", 5);
  // Going through the splash scene counts the start: the stored 5 becomes 6 and the prompt is due.
  // The tests that open Home directly keep the counter as they wrote it.
  Start("Splash");  // the sixth start
  ASSERT_TRUE(WaitForScene("Home", 3));
  ASSERT_TRUE(WaitFor([] { return Open("PopUpRate") && !Blocked(); }, 1));
  Tap("Canvas/PopUps/PopUpRate/AnimationHolder/Body/btnNoThanks");
  ASSERT_TRUE(WaitFor([] { return !Open("PopUpRate") && !Blocked(); }, 2));
  // Makes the prompt due again by its numbers, as in the third case of the test above. Written
  // after the pop-up has closed, so nothing its button stored can be what holds back a second
  // prompt.
  engine::Settings::SetInt("alreadyRated", 0);
  engine::Settings::SetInt("appStartedNumber", 9);
  Tap("Canvas/btnPlay");
  ASSERT_TRUE(WaitForScene("Map"));
  Tap("Canvas/btnBack");
  ASSERT_TRUE(WaitFor([] { return Open("PopUpAreYouSure") && !Blocked(); }));
  Tap("Canvas/PopUps/PopUpAreYouSure/AnimationHolder/Body/btnYes");
  ASSERT_TRUE(WaitForScene("Home"));
  Wait(0.5f);
  EXPECT_FALSE(Open("PopUpRate"));
  // An untouched 9 shows that the second visit made no new decision, since showing the prompt
  // would have set the counter to 0.
  EXPECT_EQ(engine::Settings::GetInt("appStartedNumber", -1), 9);
}

}  // namespace
}  // namespace scene_test

namespace scene_test {
namespace {

// A start with the daily reward and the rate prompt both due: one at a
// time, the reward first; the back key closes the one on top, and only then
// does the next come up.
TEST_F(HomeScreen, PopUpsThatOpenByThemselvesComeOneAtATimeRewardFirst) {
  const engine::DateTime today{2026, 5, 11, 9, 30, 0};
  engine::DateTime::SetCulture("en-US");
  engine::DateTime::SetNowSource([today] { return today; });
  engine::Settings::SetString("VremeQuit", today.AddDays(-1).ToCultureString());
  // Six is the lowest count at which the prompt is due; together with a last visit one day back,
  // both pop-ups want to open on this start.
  engine::Settings::SetInt("appStartedNumber", 6);
  Start("Home");
  ASSERT_TRUE(WaitFor([] { return Open("DailyReward") && !Blocked(); }, 2));
  // Leaves the reward open for a second, so that a rate prompt that did not wait for it would be
  // seen.
  Wait(1);
  EXPECT_FALSE(Open("PopUpRate")) << "the rate prompt waits for the reward";
  EXPECT_EQ(StackTop(), "ClosePopUpMenuEsc*DailyReward");
  Back();
  ASSERT_TRUE(WaitFor([] { return !Open("DailyReward"); }, 2));
  ASSERT_TRUE(WaitFor([] { return Open("PopUpRate") && !Blocked(); }, 2)) << "then the rate prompt";
  EXPECT_EQ(StackTop(), "ClosePopUpMenuEsc*PopUpRate");
  // Puts at least the manager's lock time between the two back presses, so that the second one
  // counts as a press of its own.
  Wait(EscapeButtonManager::kLockSeconds);
  Back();
  ASSERT_TRUE(WaitFor([] { return !Open("PopUpRate") && !Blocked(); }, 2));
  EXPECT_EQ(StackTop(), "ExitGame");
  EXPECT_EQ(StackSize(), 1u);
  engine::DateTime::SetNowSource(nullptr);
}

}  // namespace
}  // namespace scene_test
