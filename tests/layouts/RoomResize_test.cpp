// The room keeps its own layout when the window changes under it: a resize
// in the middle of a drag, of a slide back and of a tool's flight home, from
// and to 16:9, 4:3 and 21:9, leaves the item on its start anchor, the tool in
// its slot and the drag inside the HUD's limits where they are now, and the
// room can still be cleared. Everything goes in through the real input path.
// A turn of a phone fits the room as a fresh start at the new shape does.
#include "platform/core/Screen.h"
#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

struct ScreenSize {
  int width, height;
};
struct Refit {
  const char* name;
  ScreenSize before, during;  // the window the action starts in, and the one it ends in
};
constexpr Refit kRefits[] = {
    {"WideToFourThree", {1280, 720}, {1024, 768}},
    {"FourThreeToUltraWide", {1024, 768}, {1680, 720}},
    {"UltraWideToWide", {1680, 720}, {1920, 1080}},
};

void PrintTo(const Refit& refit, std::ostream* out) { *out << refit.name; }

constexpr float kNear = 1e-3f;  // world units

class RoomResize : public RoomSceneFixture, public ::testing::WithParamInterface<Refit> {
 protected:
  void StartRoom() {
    Start();
    Resize(GetParam().before);
    palm_ = OnAnchor("A10");
    ASSERT_NE(palm_, nullptr);
    ASSERT_EQ(palm_->name, "PalmTree");
  }
  void Resize(ScreenSize size) {
    engine::Screen::SetSize(size.width, size.height, 1);
    input_->step();  // the layout pass refits the canvases
  }
  void ResizeMidAction() { Resize(GetParam().during); }

  // Where the HUD's drag limit marker stands in the world now.
  static Vector3 Corner() { return At("Canvas/TopLeftBorder"); }
  static Vector3 Slot(int slot) { return At("Tool0" + std::to_string(slot) + "Mask"); }

  // Presses on the palm tree and drags it a little, past the drag threshold.
  engine::Vector2 GrabPalm() {
    const engine::Vector2 down = sr_test::InputDriver::ToScreen(At(palm_));
    input_->press(down);
    input_->move(down + engine::Vector2{0, 20});
    return down + engine::Vector2{0, 20};
  }
  // Drops the palm tree far from every place it may go: it slides back.
  void DropPalmFarOff() {
    DragTo(palm_, Anchor("E6") + Vector3{2.5f, 0, 0});
    ASSERT_TRUE(palm_->GetComponent<Item>()->bMovingBack) << "the refused drop starts its slide back";
  }

  GameObject* palm_ = nullptr;
};

TEST_P(RoomResize, ADragFollowsTheLimitsOfTheNewWindowAndStillSnaps) {
  StartRoom();
  const engine::Vector2 grabbed = GrabPalm();
  const Vector3 grip = At(palm_) - engine::ScreenToWorldPoint(grabbed, 100);
  ResizeMidAction();
  // Far up and to the left: the drag stops at the HUD's corner as it is now.
  const engine::Vector2 corner = sr_test::InputDriver::ToScreen(Corner());
  input_->move(corner + engine::Vector2{-150, 150});
  EXPECT_LE(At(palm_).y, Corner().y + kNear);
  EXPECT_GE(At(palm_).x, Corner().x - kNear);
  EXPECT_NEAR(At(palm_).x, Corner().x, kNear) << "held right at the tools' edge, not short of it or under the tools";

  // On to its place in the new window, through the real pointer.
  const engine::Vector2 finger = corner + engine::Vector2{-150, 150};
  const engine::Vector2 end = sr_test::InputDriver::ToScreen(Anchor("E6") - Vector3{grip.x, grip.y, 0});
  for (int i = 1; i <= 6; ++i) input_->move(finger + (end - finger) * (static_cast<float>(i) / 6.0f));
  input_->release(end);
  Wait(1);
  EXPECT_EQ(palm_->transform()->parent()->gameObject()->name, "E6");
  EXPECT_EQ(GameData::CompletedTasks, 1);
}

TEST_P(RoomResize, ASlideBackInterruptedByAResizeEndsOnTheStartAnchor) {
  StartRoom();
  DropPalmFarOff();
  Wait(0.05f);  // a few of its steps
  ResizeMidAction();
  Wait(0.5f);
  EXPECT_FALSE(palm_->GetComponent<Item>()->bMovingBack);
  EXPECT_NEAR(Distance(At(palm_), Anchor("A10")), 0.0f, kNear) << "home is the anchor in the window as it is now";

  DragTo(palm_, Anchor("E6"));
  Wait(1);
  EXPECT_EQ(palm_->transform()->parent()->gameObject()->name, "E6") << "the item can still be put away";
}

TEST_P(RoomResize, ToolsInterruptedOnTheirWayHomeLandInTheirSlotsAndTheRoomCanBeCleared) {
  StartRoom();
  // A refused drop: the brush flies straight home.
  DragTo(Tool(2)->gameObject(), Anchor("E6") + Vector3{2.5f, 0, 0});
  Wait(0.05f);
  ResizeMidAction();
  ASSERT_TRUE(WaitFor([] { return CleaningTool::activeToolNo == 0; }));
  EXPECT_NEAR(Distance(At(Tool(2)->gameObject()), Slot(2)), 0.0f, kNear);

  // A used duster: the resize comes while it cleans, before its flight home.
  Resize(GetParam().before);
  GameObject* cobweb = OnAnchor("A2");
  ASSERT_EQ(cobweb->name, "Cobweb");
  DragTo(Tool(1)->gameObject(), At(cobweb));
  Wait(0.1f);
  ResizeMidAction();
  ASSERT_TRUE(WaitFor([] { return CleaningTool::activeToolNo == 0; }));
  EXPECT_NEAR(Distance(At(Tool(1)->gameObject()), Slot(1)), 0.0f, kNear);
  EXPECT_EQ(RoomScene::ToolActionsLeft[0], 1) << "the cobweb took one use";

  EXPECT_TRUE(ClearRoomWithPlanner()) << "every task can still be done in the new window";
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomResize, ::testing::ValuesIn(kRefits),
                         [](const auto& info) { return std::string(info.param.name); });

// Turning a phone or reshaping a window fits the room exactly as a fresh
// start at the new size does: the picture, the things on it, the hint layer
// and the bin standing on the picture.
struct Turn {
  const char* name;
  ScreenSize from, to;
};
constexpr Turn kTurns[] = {
    {"PhonePortraitToLandscape", {1170, 2532}, {2532, 1170}},
    {"PhoneLandscapeToPortrait", {2532, 1170}, {1170, 2532}},
    {"FourThreeToUltraWide", {1024, 768}, {1680, 720}},
};

void PrintTo(const Turn& turn, std::ostream* out) { *out << turn.name; }

struct Fit {
  Vector3 item, endAnchor, bin, hintScale;
};

class RoomTurn : public RoomSceneFixture, public ::testing::WithParamInterface<Turn> {
 protected:
  void StartAt(ScreenSize size) {
    RoomOptions options;
    options.screenWidth = size.width;
    options.screenHeight = size.height;
    Start(options);
  }
  // The hint layer is switched off while no hint shows.
  static GameObject* HintLayer() {
    const std::vector<GameObject*> found = GameObject::FindAllByName("HelpImageBG");
    return found.empty() ? nullptr : found.front();
  }
  Fit Measure() {
    input_->step();  // the layout pass places the canvases for the screen
    EXPECT_NE(HintLayer(), nullptr);
    if (!HintLayer()) return {};
    return {At(OnAnchor("A10")), Anchor("E6"), At("Canvas/Bin"), HintLayer()->transform()->lossyScale()};
  }
};

TEST_P(RoomTurn, RefitsToWhatAFreshStartAtTheNewSizeGives) {
  StartAt(GetParam().to);
  const Fit fresh = Measure();
  game_.reset();
  StartAt(GetParam().from);
  const Fit before = Measure();
  engine::Screen::SetSize(GetParam().to.width, GetParam().to.height, 1);
  input_->step();
  const Fit turned = Measure();
  EXPECT_GT(Distance(before.bin, fresh.bin), 0.05f) << "the two sizes fit the room differently";
  EXPECT_NEAR(Distance(turned.item, fresh.item), 0.0f, kNear);
  EXPECT_NEAR(Distance(turned.endAnchor, fresh.endAnchor), 0.0f, kNear);
  EXPECT_NEAR(Distance(turned.bin, fresh.bin), 0.0f, kNear);
  EXPECT_NEAR(Distance(turned.hintScale, fresh.hintScale), 0.0f, kNear);
}

INSTANTIATE_TEST_SUITE_P(Turns, RoomTurn, ::testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scene_test
