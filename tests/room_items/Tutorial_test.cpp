// Tutorial: lesson 1 repeating its demonstration after 5 s of nothing and
// not while tool 1 is held, lesson 2 taking only the tap on F2Start's item,
// lesson 3 taking only the drag of F3Start's item, and lesson 4 opening the
// hint button; the lessons' gates live in Item and CleaningTool.
#include "ItemsFixture.h"
#include "platform/ui/Button.h"
#include "room/Tutorial.h"

namespace items_test {
namespace {

class TutorialTest : public ItemsFixture {
 protected:
  void Build() {
    TutorialState::bTutorial = true;
    duster = MakeSlot(1, ToolType::duster);
    brush = MakeSlot(2, ToolType::brush);
    cobweb = Dirt("Cobweb", {-2, 2, 0}, 1);
    Dirt("Dirt", {2, 2, 0}, 2);
    RoomScene::ToolActionsLeft = {1, 1, 0};
    blanket = MakeItem("Blanket_A", ItemActionType::changeSprite, Anchor("A23", {-3, -1, 0}),
                       Anchor("E7", {-3, -3, 0})->transform());
    lampShade = MakeItem("LampShade_A", ItemActionType::changeSprite, Anchor("A25", {3, -1, 0}),
                         Anchor("E9", {3, -3, 0})->transform());
    candle = MakeItem("Candle", ItemActionType::move, Anchor("A24", {0, -1, 0}), Anchor("E8", {1, -3, 0})->transform());
    pillow = MakeItem("Pillow_A", ItemActionType::move, Anchor("A18", {5, 0, 0}), Anchor("E2", {6, -3, 0})->transform());
    Template("Blanket_B");
    Template("LampShade_B");

    GameObject* overlayCanvas = Ui("CanvasTutorial", nullptr);
    overlayCanvas->AddComponent<engine::Canvas>()->SetSortingLayerName("UI");
    GameObject* overlay = Ui("Overlay", overlayCanvas);
    GameObject* hand = Ui("Pointer", overlay);
    GameObject* hintButton = Ui("BtnHints", canvas);
    hintButton->AddComponent<engine::Image>();

    tutorial = cameraObject->AddComponent<Tutorial>();
    tutorial->animPointer = hand->AddComponent<engine::Animator>(TriggerRecorder({"tStart", "tDrag", "tRelease", "tFadeOut"}));
    tutorial->btnHints = hintButton->AddComponent<engine::Button>();
    tutorial->F1Start = duster.holder;
    tutorial->F1End = Anchor("F1End", {-2.2f, 2, 0});
    tutorial->F2Start = GameObject::Find("A23");
    tutorial->F3Start = GameObject::Find("A24");
    tutorial->F3End = Anchor("F3End", {1, -3, 0});
    tutorial->F4Start = Anchor("F4Start", {7, 4, 0});
    StartScene();
  }
  // Starts the lesson sequence at `phase` on a tutorial whose own start made no lesson.
  void BuildAtPhase(LessonPhase phase) {
    GameData::TutorialShown = 1;
    Build();
    GameData::TutorialShown = 0;
    TutorialState::TutorialPhase = phase;
    tutorial->StartCoroutine("TutorialProgress");
  }
  // As its number, which the header lists beside each name, for readable failures.
  int Phase() const { return static_cast<int>(TutorialState::TutorialPhase); }
  [[nodiscard]] std::string Hand() const { return tutorial->animPointer->currentStateName(); }

  Slot duster, brush;
  Item *cobweb = nullptr, *blanket = nullptr, *lampShade = nullptr, *candle = nullptr, *pillow = nullptr;
  Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, LessonOneRepeatsAfterFiveIdleSecondsButNotWhileTheToolIsHeld) {
  GameData::TutorialShown = 0;
  Build();
  EXPECT_EQ(Tutorial::Instance, tutorial);
  EXPECT_EQ(Phase(), 1);
  EXPECT_FALSE(tutorial->btnHints->interactable);
  Run(2.0f);
  EXPECT_EQ(Hand(), "tDrag");
  EXPECT_EQ(duster.tool->transform()->parent(), tutorial->animPointer->transform());  // carried by the hand
  RunUntil([&] { return Phase() == 2; }, 3);
  ASSERT_EQ(Phase(), 2);
  Run(0.6f);
  const Vector3 home = duster.tool->StartWorldPosition();
  EXPECT_EQ(duster.tool->transform()->position(), home);  // flown home after the demonstration

  // Doing nothing: the demonstration comes back 5 s after it ended.
  const float idle = RunUntil([&] { return Phase() != 2; }, 6) + 0.6f;
  EXPECT_EQ(Phase(), 1);
  EXPECT_NEAR(idle, 5.0f, 0.1f);
  RunUntil([&] { return Phase() == 2; }, 4);
  Run(0.6f);

  // Another tool is refused; holding tool 1 for 10 s keeps the lesson waiting.
  DragTo(brush.tool->StartWorldPosition(), {2, 2, 0});
  EXPECT_EQ(RoomScene::ToolActionsLeft[1], 1);
  input.press(sr_test::InputDriver::ToScreen(home));
  input.move(sr_test::InputDriver::ToScreen(home + Vector3{1, 0, 0}));
  ASSERT_TRUE(duster.tool->bDrag);
  Run(10);
  EXPECT_EQ(Phase(), 2);
  input.release(sr_test::InputDriver::ToScreen({3, -2, 0}));  // no dirt there
  EXPECT_TRUE(ErrorSounded());
  Run(4.5f);
  EXPECT_EQ(Phase(), 2);  // the count started again at the drop

  DragTo(home, {-2, 2, 0});
  EXPECT_EQ(Phase(), 3);
  EXPECT_EQ(RoomScene::ToolActionsLeft[0], 0);
  RunUntil([&] { return Phase() == 4; }, 4);
  EXPECT_EQ(Phase(), 4);
  EXPECT_EQ(Hand(), "tStart");
  EXPECT_FALSE(tutorial->btnHints->interactable);
}

TEST_F(TutorialTest, LessonTwoTakesOnlyTheTapOnItsItem) {
  BuildAtPhase(LessonPhase::toolDone);
  Tap({-3, -1, 0});  // before the lesson asks for it
  EXPECT_TRUE(copies.empty());
  RunUntil([&] { return Phase() == 4; }, 3);
  ASSERT_EQ(Phase(), 4);

  Tap({3, -1, 0});
  DragTo({0, -1, 0}, {1, -3, 0});
  Run(0.6f);
  EXPECT_TRUE(copies.empty());
  EXPECT_EQ(candle->transform()->position(), (Vector3{0, -1, 0}));
  EXPECT_TRUE(tasks->positions.empty());
  EXPECT_EQ(Phase(), 4);

  Tap({-3, -1, 0});
  EXPECT_EQ(Phase(), 5);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->name, "Blanket_B");
  EXPECT_EQ(tasks->positions.size(), 1u);
  Run(1.1f);
  EXPECT_EQ(Phase(), 6);
  EXPECT_EQ(tutorial->animPointer->transform()->position().xy(), (engine::Vector2{0, -1}));  // on to F3Start
}

TEST_F(TutorialTest, LessonThreeTakesOnlyItsItemAndLessonFourOpensTheHintButton) {
  BuildAtPhase(LessonPhase::tapDone);
  RunUntil([&] { return Phase() == 7; }, 9);
  ASSERT_EQ(Phase(), 7);
  EXPECT_EQ(candle->transform()->localPosition(), Vector3::Zero());  // back on its anchor after the show
  EXPECT_EQ(candle->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "UI");

  DragTo({5, 0, 0}, {6, -3, 0});  // another item
  Run(0.6f);
  EXPECT_EQ(pillow->transform()->position(), (Vector3{5, 0, 0}));
  EXPECT_FALSE(tutorial->btnHints->interactable);

  DragTo({0, -1, 0}, {1, -3, 0});
  EXPECT_EQ(Phase(), 8);
  Run(0.6f);
  EXPECT_EQ(tasks->positions.size(), 1u);
  RunUntil([&] { return Phase() == 9; }, 4);
  ASSERT_EQ(Phase(), 9);
  EXPECT_TRUE(tutorial->btnHints->interactable);
  EXPECT_EQ(Hand(), "tStart");

  TutorialState::TutorialPhase = LessonPhase::hintPressed;  // the room's hint takes it from here
  input.step();
  EXPECT_EQ(Hand(), "tFadeOut");
}

TEST_F(TutorialTest, DestroyTutTakesTheOverlayAndStopsTheLessons) {
  GameData::TutorialShown = 0;
  Build();
  tutorial->DestroyTut();
  Run(3);
  EXPECT_EQ(GameObject::Find("Overlay"), nullptr);
  EXPECT_FALSE(tutorial->enabled());
  EXPECT_EQ(duster.tool->transform()->parent(), duster.mask->transform());
  EXPECT_EQ(Phase(), 1);
}

}  // namespace
}  // namespace items_test
