// ScrollRectSnapController: the rest positions and bands of a list, the
// focus scaling, the step buttons and a swipe, through the real input on a
// five-element list (cell 100, spacing 20) in the middle of the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/ui/ScrollRectSnapController.h"
#include "frontend/ui/SnapList.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/UiFactory.h"
#include "support/game/GameWorld.h"
#include "support/InputDriver.h"

using engine::GameObject;
using engine::Vector2;

// Checks the snapping arithmetic on its own first, then the controller in a scene where buttons,
// touches and direct placement move a five-card list. In both, the step is 100 + 20 = 120, so five
// cells centred on 0 rest at 240, 120, 0, -120 and -240. The scene tests call Build, let the list
// settle, act, and settle again before reading position, scale and button state.
TEST(SnapList, RestPositionsAndBandsOfFiveCells) {
  const SnapList list = SnapList::Make(5, 100, 20, true);
  EXPECT_EQ(list.snapPositions, (std::vector<float>{240, 120, 0, -120, -240}));
  EXPECT_FLOAT_EQ(list.halfStep, 60);
  struct Case {
    float position;
    std::optional<int> band;
  };
  // Each band spans about half a step to either side of its rest position: 300 is 240 + 60 and
  // still inside, 300.5 is out. 179.5 lies 60.5 below 240, yet gives band 0: a band reaches
  // slightly further down than up, and the lower index wins where two overlap.
  const Case cases[] = {{65, 1}, {240, 0}, {300, 0}, {300.5f, std::nullopt}, {179.5f, 0}, {59.5f, 1},
                        {-299.5f, 4}, {-301, std::nullopt}, {0, 2}};
  for (const Case& c : cases) EXPECT_EQ(list.Band(c.position), c.band) << c.position;

  const SnapList vertical = SnapList::Make(5, 100, 20, false);
  // A vertical list counts its elements against the bands, so band 0, resting at 240, belongs to
  // the last of the five.
  EXPECT_EQ(vertical.ElementOfBand(0), 4);
  EXPECT_FLOAT_EQ(vertical.RestOf(0), -240);  // the first element rests at the other end
  EXPECT_FLOAT_EQ(vertical.RestOf(4), 240);
}

TEST(SnapList, FocusScaleFallsFromFocusedToUnfocusedOverOneStep) {
  const SnapList list = SnapList::Make(5, 100, 20, true);
  EXPECT_FLOAT_EQ(list.FocusScale(0, 1.2f, 0.6f), 1.2f);
  EXPECT_FLOAT_EQ(list.FocusScale(60, 1.2f, 0.6f), 0.9f);  // halfway: (F + U) / 2
  EXPECT_FLOAT_EQ(list.FocusScale(120, 1.2f, 0.6f), 0.6f);
  // Past one full step the scale must stay at the unfocused value; carrying the same line on to
  // 200 would give 0.2.
  EXPECT_FLOAT_EQ(list.FocusScale(200, 1.2f, 0.6f), 0.6f);
}

namespace {

// Scene for the controller tests: a viewport with a scrolling grid of five cards, and two step
// buttons beside it. Build must come first in each test, since the pointers are null until then.
class SnapListScene : public ::testing::Test {
 protected:
  static constexpr float kF = 1, kU = 0.5f;

  void Build(bool horizontal, engine::ScrollRect::MovementType movement = engine::ScrollRect::MovementType::Clamped) {
    engine::BuildScope build;
    GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
    GameObject* view = UiFactory::Centred(canvas->transform(), "Viewport", {0, 0}, {400, 400})->gameObject();
    UiFactory::AddImage(view, "");
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->movementType = movement;
    content = UiFactory::Centred(view->transform(), "Content", {0, 0}, {100, 100});
    scroll->content = content;
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    // The gap lies only along the scrolling axis, which keeps the step at 120 in either direction.
    grid->spacing = horizontal ? Vector2{20, 0} : Vector2{0, 20};
    for (int i = 0; i < 5; ++i)
      UiFactory::AddImage(UiFactory::Centred(content->transform(), "Card" + std::to_string(i), {0, 0}, {100, 100})
                              ->gameObject(),
                          "");
    // Both step buttons are given the content object and a message name, so the controller has to
    // sit on that same object to receive the presses.
    back = UiFactory::IconButton(canvas->transform(), "Back", "", {0.5f, 0.5f}, {-400, 0}, {60, 60}, content->gameObject(),
                                 "BackwardButtonPressed")
               ->gameObject();
    forward = UiFactory::IconButton(canvas->transform(), "Forward", "", {0.5f, 0.5f}, {400, 0}, {60, 60},
                                    content->gameObject(), "ForwardButtonPressed")
                  ->gameObject();
    snap = content->gameObject()->AddComponent<ScrollRectSnapController>();
    snap->horizontalList = horizontal;
    snap->focusedElementScale = kF;
    snap->unfocusedElementsScale = kU;
    snap->lerpingSpeed = 0.2f;
    snap->backwardButton = back;
    snap->forwardButton = forward;
  }
  // Ninety frames, 1.5 s at 60 frames a second, outlast both the snap and the 0.4 s pause of the
  // step buttons.
  void Settle() { input.step(90); }
  [[nodiscard]] float X() const { return content->anchoredPosition().x; }
  [[nodiscard]] float Y() const { return content->anchoredPosition().y; }
  [[nodiscard]] float ScaleOf(int card) const { return snap->listOfCharacters[card]->transform()->localScale().x; }
  // A button counts as on only when it is both pressable and fully opaque, so a false result alone
  // does not tell which of the two failed.
  static bool IsOn(GameObject* button) {
    return button->GetComponent<engine::Button>()->interactable &&
           button->GetComponent<engine::Image>()->color.a == 1;
  }
  void Tap(GameObject* object) { input.tap(object->transform()->position()); }

  sr_test::GameWorld engineWorld;
  sr_test::InputDriver input{engineWorld.world};
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  ScrollRectSnapController* snap = nullptr;
  GameObject *back = nullptr, *forward = nullptr;
};

TEST_F(SnapListScene, TheListStartsOnItsFirstElementInOneCellWithTheBackwardButtonOff) {
  Build(true);
  Settle();
  EXPECT_EQ(snap->snapPositions, (std::vector<float>{240, 120, 0, -120, -240}));
  EXPECT_FLOAT_EQ(snap->currentCharCheckTemp, 60);
  const engine::Rect view = content->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>()->rect();
  // The viewport was built 400 by 400; the controller shrinks it to one cell.
  EXPECT_EQ(view.size(), (Vector2{100, 100}));
  // Five cells and four gaps make 5 * 100 + 4 * 20 = 580.
  EXPECT_EQ(content->rect().size(), (Vector2{580, 100}));
  EXPECT_FLOAT_EQ(X(), 240);
  EXPECT_EQ(snap->currentCharacter, 0);
  EXPECT_FLOAT_EQ(ScaleOf(0), kF);
  for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), kU);
  EXPECT_FALSE(IsOn(back));
  EXPECT_FLOAT_EQ(back->GetComponent<engine::Image>()->color.a, ScrollRectSnapController::kOffAlpha);
  EXPECT_TRUE(IsOn(forward));
}

TEST_F(SnapListScene, AContentBetweenRestPositionsSnapsToTheBandItIsIn) {
  Build(true);
  Settle();
  // 65 is 55 away from 120 and 65 away from 0, so it falls in band 1.
  content->SetAnchoredPosition({65, 0});
  Settle();
  EXPECT_FLOAT_EQ(X(), 120);
  EXPECT_EQ(snap->currentCharacter, 1);
  EXPECT_FLOAT_EQ(ScaleOf(1), kF);
  EXPECT_FLOAT_EQ(ScaleOf(0), kU);
}

TEST_F(SnapListScene, HeldHalfwayBothNeighboursShareTheFocus) {
  Build(true);
  Settle();
  input.press({100, 100});  // any touch holds the list, also one beside it
  // 180 is 60 from both 240 and 120, half a step each, so both cards get (1 + 0.5) / 2 = 0.75.
  content->SetAnchoredPosition({180, 0});
  input.step();
  EXPECT_FLOAT_EQ(X(), 180);  // held, not snapping
  EXPECT_FLOAT_EQ(ScaleOf(0), (kF + kU) / 2);
  EXPECT_FLOAT_EQ(ScaleOf(1), (kF + kU) / 2);
  input.release({100, 100});
  Settle();
  // The midpoint belongs to neither neighbour clearly, so either rest position is accepted.
  EXPECT_TRUE(X() == 240 || X() == 120) << X();
}

TEST_F(SnapListScene, AContentBeyondTheFirstBandDoesNotSnap) {
  // Clamped movement would pull the content back to 240, because (580 - 100) / 2 = 240 is as far
  // as it can go; only unrestricted movement leaves it outside the bands.
  Build(true, engine::ScrollRect::MovementType::Unrestricted);
  content->SetAnchoredPosition({240, 0});
  Settle();
  // 302 is 62 from the first rest position, past the band's edge at 300.
  content->SetAnchoredPosition({240 + 61 + 1, 0});
  Settle();
  EXPECT_FLOAT_EQ(X(), 302);
}

TEST_F(SnapListScene, StepButtonsMoveOneElementAndIgnoreASecondPressWithinTheirPause) {
  Build(true);
  Settle();
  Tap(forward);
  Tap(forward);  // within 0.4 s of the first
  Settle();
  EXPECT_FLOAT_EQ(X(), 120);
  EXPECT_EQ(snap->currentCharacter, 1);
  EXPECT_TRUE(IsOn(back));
  EXPECT_TRUE(IsOn(forward));
  // Three of these presses go from element 1 to element 4; the other two land on a button that is
  // already off and must not run past the end.
  for (int i = 0; i < 5; ++i) {
    Tap(forward);
    Settle();
  }
  EXPECT_FLOAT_EQ(X(), -240);
  EXPECT_EQ(snap->currentCharacter, 4);
  EXPECT_FALSE(IsOn(forward));
  Tap(forward);  // off: nothing moves
  Settle();
  EXPECT_FLOAT_EQ(X(), -240);
  Tap(back);
  Settle();
  EXPECT_FLOAT_EQ(X(), -120);
  EXPECT_EQ(snap->currentCharacter, 3);
}

TEST_F(SnapListScene, ASwipeCoastsAndComesToRestOnAnElement) {
  Build(true);
  Settle();
  input.dragScreen({640, 360}, {560, 360}, 4);  // a quick flick to the left
  Settle();
  const auto& rests = snap->snapPositions;
  // The search compares floats exactly, so the snap has to finish on the rest position itself and
  // not merely close to it.
  EXPECT_NE(std::find(rests.begin(), rests.end(), X()), rests.end()) << X();
  EXPECT_LT(X(), 240);
  EXPECT_FLOAT_EQ(X(), rests[static_cast<size_t>(snap->currentCharacter)]);
  EXPECT_FLOAT_EQ(ScaleOf(snap->currentCharacter), kF);
  // Leftover velocity would let the scroll view carry the list off its rest position again.
  EXPECT_EQ(scroll->velocity().x, 0);
}

TEST_F(SnapListScene, AVerticalListRunsFromTheTopAndStepsTheOtherWay) {
  Build(false);
  Settle();
  EXPECT_FLOAT_EQ(Y(), -240);  // the first element, at the top, in view
  EXPECT_EQ(snap->currentCharacter, 0);
  EXPECT_FALSE(IsOn(back));
  Tap(forward);
  Settle();
  // Forward raises y by 120 here, whereas in a horizontal list it lowers x by the same amount.
  EXPECT_FLOAT_EQ(Y(), -120);
  EXPECT_EQ(snap->currentCharacter, 1);
  EXPECT_FLOAT_EQ(ScaleOf(1), kF);
  Tap(back);
  Settle();
  EXPECT_FLOAT_EQ(Y(), -240);
  EXPECT_EQ(snap->currentCharacter, 0);
}

}  // namespace
