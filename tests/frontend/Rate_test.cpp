// The rate prompt: its schedule over many starts of the app, and the stars
// and No thanks through the real input in a small home scene.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "frontend/MenuManager.h"
#include "frontend/Rate.h"
#include "frontend/RateSchedule.h"
#include "platform/core/Log.h"
#include "platform/net/UrlOpener.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"
#include "scenes/HomePopUps.h"
#include "support/game/PopUpTestScene.h"

using engine::GameObject;
using engine::Settings;

namespace {

// The starts (1-based) on whose first home screen the prompt opened, when
// the player answers it on the start `answerOn` (0: never).
std::vector<int> PromptedStarts(int starts, int answerOn) {
  // Each turn of the loop stands for one start of the app, counted first and checked afterwards. A
  // check that finds the prompt due also sets the counter back to 0, which is what spaces the
  // prompts.
  std::vector<int> prompted;
  for (int start = 1; start <= starts; ++start) {
    RateSchedule::RecordStart();
    if (!RateSchedule::IsDueAtHomeStart()) continue;
    prompted.push_back(start);
    // Answering is played by storing the key alone. The loop goes on, since later starts are still
    // counted but must not prompt again.
    if (start == answerOn) {
      Settings::SetInt("alreadyRated", 1);
      Settings::Save();
    }
  }
  return prompted;
}

class RateScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The echo level is shared by the whole program, so TearDown puts Info back for the tests that
    // follow.
    engine::Debug::SetMinimumEcho(engine::LogLevel::Error);
    Settings::OpenInMemory();
  }
  void TearDown() override {
    Settings::Close();
    engine::Debug::SetMinimumEcho(engine::LogLevel::Info);
  }
};

TEST_F(RateScheduleTest, ThePromptComesEverySixthStartUntilItIsAnswered) {
  // The counter reaches 6 on start 6 and goes back to 0, so the next prompts fall on 12 and 18;
  // starts 19 and 20 are too few for another.
  EXPECT_EQ(PromptedStarts(20, 0), (std::vector<int>{6, 12, 18}));
  Settings::DeleteAll();
  EXPECT_EQ(PromptedStarts(20, 12), (std::vector<int>{6, 12}));
  // The prompt on start 12 reset the counter, and starts 13 to 20 add 8.
  EXPECT_EQ(Settings::GetInt("appStartedNumber"), 8);  // still counted after the answer
  Settings::DeleteAll();
  EXPECT_EQ(PromptedStarts(30, 6), (std::vector<int>{6}));
}

TEST_F(RateScheduleTest, AStartCountedOnTheLargestStoredCountStaysThere) {
  // Adding one to the largest int would overflow, so the count stays where it is. It still counts
  // as due, and the reset to 0 brings the schedule back to normal.
  Settings::SetInt("appStartedNumber", std::numeric_limits<int>::max());
  EXPECT_EQ(RateSchedule::RecordStart(), std::numeric_limits<int>::max());
  EXPECT_TRUE(RateSchedule::IsDueAtHomeStart());
  EXPECT_EQ(Settings::GetInt("appStartedNumber", -1), 0);
}

TEST_F(RateScheduleTest, TheCheckReadsTheStoredKeysAndResetsTheCounterWhenDue) {
  struct Case {
    const char* what;
    int rated;      // -1: absent
    int counter;    // -1: absent
    bool due;
    int counterAfter;
  };
  // A counter of 40 is due as well, so the test is "at least six", not "exactly six". A check that
  // is not due writes nothing: the fresh install still has no counter afterwards, which the
  // default of -1 makes visible.
  const Case cases[] = {
      {"fresh install", -1, -1, false, -1}, {"five starts", -1, 5, false, 5},  {"six starts", -1, 6, true, 0},
      {"many starts", 0, 40, true, 0},      {"answered", 1, 6, false, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings::DeleteAll();
    // Lines left from the case before could otherwise pass for this one's.
    engine::Debug::ClearLines();
    if (c.rated >= 0) Settings::SetInt("alreadyRated", c.rated);
    if (c.counter >= 0) Settings::SetInt("appStartedNumber", c.counter);
    EXPECT_EQ(RateSchedule::IsDueAtHomeStart(), c.due);
    // The check also refreshes the static flag from the stored key; an absent key reads as 0.
    EXPECT_EQ(Rate::alreadyRated, c.rated > 0 ? 1 : 0);
    EXPECT_EQ(Settings::GetInt("appStartedNumber", -1), c.counterAfter);
    const bool logged = engine::Debug::Contains("appStartedNumber " + std::to_string(std::max(c.counter, 0)),
                                                engine::LogLevel::Info);
    EXPECT_EQ(logged, c.rated <= 0);  // an answered prompt reads no counter
  }
}

class RatePromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Passing null brings back the recording opener with an empty list, which Opened and the loop
    // over the stars both need.
    engine::SetUrlOpener(nullptr);
    scene.Load([this](GameObject& canvas) { popUp = AddRatePopUp(canvas); });
    scene.menus->ShowPopUpMenu(popUp);
    scene.Wait(0.5f);  // opened
  }

  // The stars are numbered from 1, in the button's name and in that of the star inside it.
  [[nodiscard]] GameObject* StarButton(int i) const {
    return popUp->transform()->Find(std::string(Rate::kStarsPath) + "/StarBG" + std::to_string(i))->gameObject();
  }
  [[nodiscard]] int LitStars() const {
    int lit = 0;
    for (int i = 1; i <= Rate::kStars; ++i) {
      const std::string n = std::to_string(i);
      // A star is lit when its image is enabled; the object itself is there either way.
      if (StarButton(i)->transform()->Find("Star" + n)->gameObject()->GetComponent<engine::Image>()->enabled) ++lit;
    }
    return lit;
  }
  [[nodiscard]] std::string Message() const {
    return popUp->transform()->Find(Rate::kMessagePath)->gameObject()->GetComponent<engine::Text>()->text;
  }
  [[nodiscard]] static std::vector<std::string> Opened() {
    // The cast is to a reference, so it throws if some other opener is installed instead of
    // returning an empty list.
    return dynamic_cast<engine::RecordingUrlOpener&>(engine::CurrentUrlOpener()).opened();
  }

  sr_test::PopUpTestScene scene;
  GameObject* popUp = nullptr;
};

TEST_F(RatePromptTest, AStarLightsTheStarsUpToItAndOnlyFourOrFiveOpenTheStorePage) {
  for (int stars = 1; stars <= Rate::kStars; ++stars) {
    SCOPED_TRACE(stars);
    engine::SetUrlOpener(nullptr);
    // Takes back the answer of the round before, so that the stored 1 checked below comes from
    // this tap.
    Settings::DeleteAll();
    scene.menus->ShowPopUpMenu(popUp);
    scene.Wait(0.5f);
    ASSERT_EQ(LitStars(), 0);
    ASSERT_EQ(Message(), Rate::kQuestion) << "each showing asks afresh";

    scene.Tap(StarButton(stars));
    EXPECT_EQ(Settings::GetInt("alreadyRated"), 1);  // stored at once
    EXPECT_EQ(LitStars(), stars);
    // Four is the lowest rating that opens the store page; one to three only change the message.
    const bool store = stars >= 4;
    EXPECT_EQ(Opened(), store ? std::vector<std::string>{Rate::kDefaultStorePage} : std::vector<std::string>{});
    EXPECT_EQ(Message(), store ? Rate::kThanksStore : Rate::kThanks);
    // Stops 0.1 s before the thanks runs out. The 0.45 s that follow end 0.35 s after it, which
    // leaves time for the close animation.
    scene.Wait(Rate::kThanksSeconds - 0.1f);
    EXPECT_TRUE(popUp->activeSelf()) << "the thanks can be read";
    EXPECT_EQ(MenuManager::activeMenu, "PopUpRate");
    scene.Wait(0.45f);  // closed once the thanks has been up a while
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_EQ(MenuManager::activeMenu, "");
  }
}

TEST_F(RatePromptTest, ASecondStarInTheSameShowingChangesNothing) {
  // The first tap settles the showing. Were the second one taken, five stars would be lit and the
  // store page opened.
  scene.Tap(StarButton(2));
  scene.Tap(StarButton(5));
  EXPECT_EQ(LitStars(), 2);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(RatePromptTest, NoThanksIsStoredAtOnceAndClosesThePrompt) {
  scene.Tap(popUp->transform()->Find("AnimationHolder/Body/btnNoThanks")->gameObject());
  // Refusing stores the same key as a star does, so the schedule treats both as an answer.
  EXPECT_EQ(Settings::GetInt("alreadyRated"), 1);
  EXPECT_EQ(Rate::alreadyRated, 1);
  scene.Wait(0.4f);
  EXPECT_FALSE(popUp->activeSelf());
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(RateSchedule::IsDueAtHomeStart());
}

}  // namespace
