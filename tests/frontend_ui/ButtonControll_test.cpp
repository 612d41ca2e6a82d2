// ButtonControll on the game's buttons (UiFactory gives every button one):
// the press dip and spring back, a slide off that cancels the click, the
// buttons the game switched off, and a button the game mirrors.
#include <gtest/gtest.h>

#include "frontend/ui/ButtonControll.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiFactory.h"
#include "support/game/GameWorld.h"
#include "support/InputDriver.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Sends presses, moves and releases through the input driver to a factory-made button and watches
// its scale, its interactable flag, the animator's flag and a click counter. The constructor
// builds the canvas and button, SetUp runs the first frame, and each test then plays a gesture.
// Clicks and flags are checked straight after the input call, while scale is checked after further
// steps, because the dip and the spring back take time.
class ButtonControllTest : public ::testing::Test {
 protected:
  ButtonControllTest() {
    engine::BuildScope build;
    GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
    button = UiFactory::CaptionButton(canvas->transform(), "btnPlay", "Play", {0, 0}, {200, 80},
                                      engine::Color::White(), nullptr, "");
    button->onClick.AddListener([this] { ++clicks; });
    control = button->gameObject()->GetComponent<ButtonControll>();
  }
  void SetUp() override {
    // A fatal assertion needs a function returning void, so this check sits here and not in the
    // constructor.
    ASSERT_NE(control, nullptr) << "the factory's buttons come with their press feedback";
    input.step();
  }
  [[nodiscard]] float Scale() const { return button->transform()->localScale().x; }
  [[nodiscard]] bool AnimHeld() const { return control->anim->GetBool("bPointerIn"); }

  // The button is 80 high and centred, so it reaches 40 up and down from its centre; a point 140
  // away is clear of it.
  const Vector2 centre{640, 360}, outside{640, 500};
  // Members are initialised in declaration order: the world must exist before the driver that
  // refers to it, and before the constructor body creates objects.
  sr_test::GameWorld engineWorld;
  sr_test::InputDriver input{engineWorld.world};
  engine::Button* button = nullptr;
  ButtonControll* control = nullptr;
  int clicks = 0;
};

TEST_F(ButtonControllTest, APressDipsTheButtonAndTheReleaseSpringsItBackAndClicks) {
  input.press(centre);
  EXPECT_TRUE(control->bPointerIn);
  EXPECT_FALSE(control->bPointerUp);
  EXPECT_TRUE(AnimHeld());
  input.step(10);
  EXPECT_NEAR(Scale(), ButtonControll::kPressedScale, 1e-4f);
  input.release(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(control->bPointerIn);
  EXPECT_TRUE(control->bPointerUp);
  EXPECT_FALSE(AnimHeld());
  input.step(20);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_TRUE(button->interactable);
}

TEST_F(ButtonControllTest, SlidingOffCancelsTheClickWithoutLookingSwitchedOffAndTheNextPressClicks) {
  struct Case {
    bool changeInteractable;
    // With changeInteractable the slide off switches the button off and the release back on it
    // gives 0 clicks; without it the press survives and gives 1.
    int clicksAfterSlideBack;
  };
  for (const Case c : {Case{true, 0}, Case{false, 1}}) {
    SCOPED_TRACE(c.changeInteractable);
    clicks = 0;
    control->changeInteractable = c.changeInteractable;
    input.press(centre);
    input.move(outside);
    EXPECT_EQ(button->interactable, !c.changeInteractable);
    // Although interactable may be false here, the image must keep its normal tint.
    EXPECT_EQ(button->gameObject()->GetComponent<engine::Image>()->tint(), button->normalColor);
    input.move(centre);
    input.release(centre);
    EXPECT_EQ(clicks, c.clicksAfterSlideBack);
    input.move(outside);
    input.tapScreen(centre);
    EXPECT_EQ(clicks, c.clicksAfterSlideBack + 1);
    EXPECT_TRUE(button->interactable);
  }
}

TEST_F(ButtonControllTest, AButtonTheGameSwitchedOffStaysOff) {
  button->interactable = false;  // a locked room, say
  input.tapScreen(centre);
  input.press(centre);
  input.move(outside);
  input.move(centre);
  input.release(centre);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->interactable);
  // The control must not count this switch-off as its own, or it would have a reason to undo it.
  EXPECT_FALSE(control->holdsButtonOff());
}

TEST_F(ButtonControllTest, AFingerLiftedAfterItsTapLeavesTheButtonPressable) {
  input.pointerId = 3;
  input.tapScreen(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->interactable);
  // The second tap is the real check: a button left off by the first lift would keep the count at
  // 1.
  input.tapScreen(centre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonControllTest, AButtonTheGameMirrorsOnItsClickKeepsTheMirrorThroughTheSpringBack) {
  // The mirror is set during the click, before the spring back has run; an animation ending on a
  // fixed scale of 1 would lose the minus sign.
  button->onClick.AddListener([this] { button->transform()->SetLocalScale({-1, 1, 1}); });
  input.press(centre);
  input.step(10);
  input.release(centre);
  input.step(30);
  EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{-1, 1, 1}));
}

}  // namespace
