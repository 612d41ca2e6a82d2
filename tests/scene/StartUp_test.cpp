// The way in: the intro (its own end and its skip), the splash's start
// counter and progress bar, and the objects that survive scene loads.
#include <string>

#include "frontend/SplashScene.h"
#include "platform/ui/Image.h"
#include "scene/FrontEndFixture.h"
#include "scenes/IntroSceneBuilder.h"

namespace scene_test {
namespace {

class StartUp : public FrontEndFixture {};

TEST_F(StartUp, APlainStartShowsIntroThenSplashThenHome) {
  Start("Intro");
  Wait(IntroSceneBuilder::kSeconds - 0.2f);
  EXPECT_EQ(Scene(), "Intro");
  ASSERT_TRUE(WaitFor([] { return Scene() == "Splash"; }, 0.5f));
  ASSERT_TRUE(WaitFor([] { return Scene() == "Home"; }, 1.3f));
  EXPECT_EQ(Loads("Splash"), 1);
  EXPECT_EQ(Loads("Home"), 1);
}

TEST_F(StartUp, ATapOrAKeySkipsTheIntroAndSplashLoadsOnce) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "key" : "tap");
    Start("Intro");
    Wait(0.5f);
    if (byKey) input_->key(engine::Key::Other);
    else input_->tapScreen({200, 200});
    EXPECT_TRUE(WaitFor([] { return Scene() == "Splash"; }, 0.1f));
    Wait(IntroSceneBuilder::kSeconds);  // the intro's own end does not load it again
    EXPECT_EQ(Loads("Splash"), 1);
    TearDown();
    SetUp();
  }
}

TEST_F(StartUp, SplashCountsTheStartAndFillsTheBarInTwentySteps) {
  struct Case {
    int stored;  // -1: no key yet
    int expected;
  };
  for (const Case c : {Case{-1, 1}, Case{6, 7}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) engine::Settings::SetInt("appStartedNumber", c.stored);
    Start("Splash");
    EXPECT_EQ(engine::Settings::GetInt("appStartedNumber", -1), c.expected);
    auto* bar = Find("ProgressBar")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount, SplashScene::kStep);  // set in the scene's first frame
    Wait(0.9f);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_GT(bar->fillAmount, 0.85f);
    ASSERT_TRUE(WaitFor([] { return Scene() == "Home"; }, 0.3f));
    TearDown();
    SetUp();
  }
}

TEST_F(StartUp, TheSurvivorsAreMadeOnceAndOutliveEveryScene) {
  Start("Intro");
  input_->tapScreen({200, 200});
  ASSERT_TRUE(WaitForScene("Home", 3));
  Tap("Canvas/btnPlay");
  ASSERT_TRUE(WaitForScene("Map"));
  for (const char* name : {"SoundManager", "AdsManager", "EscapeButtonManager", "GlobalVariables"}) {
    SCOPED_TRACE(name);
    int alive = 0;
    for (engine::GameObject* o : engine::GameObject::FindAllByName(name)) alive += o->IsDestroyed() ? 0 : 1;
    EXPECT_EQ(alive, 1);
  }
}

}  // namespace
}  // namespace scene_test
