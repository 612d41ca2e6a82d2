// FPS_Counter at steady frame rates, with the game paused through the time
// scale, and the overlay's F3 switch.
#include <gtest/gtest.h>

#include "frontend/ui/FPS_Counter.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "scenes/FpsOverlay.h"
#include "scenes/UiFactory.h"
#include "support/game/GameWorld.h"
#include "support/InputDriver.h"

namespace {

// Steps a world at chosen frame lengths and reads the counter's label, then checks the overlay
// that F3 shows and hides. The fixture's Run turns a rate and a duration into a number of equal
// steps, so simulated time alone decides when the label changes. The time scale is global state,
// which the destructor puts back to 1 for later tests.
class FpsCounterTest : public ::testing::Test {
 protected:
  FpsCounterTest() {
    engine::BuildScope build;
    engine::GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
    engine::GameObject* object = UiFactory::Centred(canvas->transform(), "FPS", {0, 0}, {160, 40})->gameObject();
    label = UiFactory::AddText(object, "", 24);
    object->AddComponent<FPS_Counter>();
  }
  ~FpsCounterTest() override { engine::Time::SetTimeScale(1); }
  void Run(float fps, float seconds) {
    // Adding 0.5 rounds to the nearest frame, so 60 fps for 1.05 s gives 63 steps even if the
    // float product falls just short.
    for (int i = static_cast<int>(fps * seconds + 0.5f); i > 0; --i) engineWorld.world.Step(1 / fps);
  }

  sr_test::GameWorld engineWorld;
  engine::Text* label = nullptr;
};

TEST_F(FpsCounterTest, ASteadyRateShowsWithTwoDecimalsInItsColour) {
  struct Case {
    float fps;
    const char* text;
    engine::Color color;
  };
  const Case cases[] = {
      {60, "60.00 FPS", {0, 1, 0, 1}},
      {20, "20.00 FPS", {1, 0.92f, 0.016f, 1}},
      {10, "10.00 FPS", {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The cases share one counter, so the first interval after a change can mix two rates; 1.05 s
    // leaves room for a full one after it.
    Run(c.fps, 1.05f);  // whole intervals at the new rate
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(label->color, c.color);
  }
}

TEST_F(FpsCounterTest, TheTextChangesOnlyEveryHalfSecond) {
  Run(30, 0.4f);
  EXPECT_EQ(label->text, "");
  Run(30, 0.15f);
  EXPECT_EQ(label->text, "30.00 FPS");
  // The marker exposes any early rewrite: about 0.55 s have passed here, 0.95 s at the next check
  // and 1.1 s at the last.
  label->text = "seen";
  Run(30, 0.4f);
  EXPECT_EQ(label->text, "seen");
  Run(30, 0.15f);
  EXPECT_EQ(label->text, "30.00 FPS");
}

TEST_F(FpsCounterTest, APausedGameStillShowsItsRealRate) {
  // At scale 0 the scaled frame time is zero, so the rate has to come from unscaled time.
  engine::Time::SetTimeScale(0);
  Run(60, 1.05f);
  EXPECT_EQ(label->text, "60.00 FPS");
}

TEST(FpsOverlay, F3SwitchesTheDisplayAndItOutlivesSceneLoads) {
  sr_test::GameWorld engineWorld;
  sr_test::InputDriver input{engineWorld.world};
  engineWorld.world.RegisterScene("Next", [] {});
  engine::GameObject* overlay = FpsOverlay::Create(false);
  engine::GameObject* label = overlay->transform()->Find("FPS")->gameObject();
  input.step();
  EXPECT_FALSE(label->activeSelf());
  input.key(engine::Key::F3);
  EXPECT_TRUE(label->activeSelf());
  engineWorld.world.RequestSceneLoad("Next");
  // Forty frames cover the scene load and more than one half-second interval.
  input.step(40);
  // Comparing with the earlier pointer shows that the same object survived, not a new one of the
  // same name.
  EXPECT_EQ(engine::GameObject::Find("FpsOverlay/FPS"), label);
  EXPECT_EQ(label->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text, "60.00 FPS");
  input.key(engine::Key::F3);
  EXPECT_FALSE(label->activeSelf());
  input.back();  // other keys leave it alone
  EXPECT_FALSE(label->activeSelf());
}

}  // namespace
