// CleaningTool: the room's tool slots, the uses budget and the used-up
// look, one drop cleaning several dirt items, dirt of another tool, where
// each tool ends its approach and which animation it plays, and the rule
// that only one tool is away at a time, through the real pointer input.
#include "ItemsFixture.h"

namespace items_test {
namespace {

// Adds two probes to the fixture: the animation state a tool is in, and the place where its
// approach ended.
class CleaningToolTest : public ItemsFixture {
 protected:
  // MakeSlot gives a tool one child, "Anim", which carries the Animator, so child 0 has to stay
  // the animated one.
  static std::string AnimState(const CleaningTool* tool) {
    return tool->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>()->currentStateName();
  }
  // Drags the tool onto `to` and follows it until it turns home; where it stood then.
  Vector3 CleanAt(const Slot& s, Vector3 to) {
    DragTo(s.tool->transform()->position(), to);
    Vector3 last = s.tool->transform()->position();
    // Being parented to the mask again marks the turn for home. The position is taken before each
    // step, so `last` comes from the frame before that change and not from the flight back. The
    // cap of 120 frames, 2 s, ends the loop if the tool never returns.
    for (int i = 0; i < 120 && s.tool->transform()->parent() != s.mask->transform(); ++i) {
      last = s.tool->transform()->position();
      input.step();
    }
    return last;
  }
};

// Rooms 1 and 8 are the ends of the accepted range; 0 and 9 lie just outside it and give three
// empty slots.
TEST_F(CleaningToolTest, TheRoomsToolsAreDusterBrushSponge) {
  const std::array<ToolType, 3> tools{ToolType::duster, ToolType::brush, ToolType::sponge};
  const std::array<ToolType, 3> none{ToolType::none, ToolType::none, ToolType::none};
  EXPECT_EQ(CleaningTool::ReturnRoomTools(1), tools);
  EXPECT_EQ(CleaningTool::ReturnRoomTools(8), tools);
  EXPECT_EQ(CleaningTool::ReturnRoomTools(0), none);
  EXPECT_EQ(CleaningTool::ReturnRoomTools(9), none);
}

TEST_F(CleaningToolTest, EachCleanedDirtCostsAUseAndASpentToolShowsInactiveOnceHome) {
  Slot duster = MakeSlot(1, ToolType::duster);
  Item* cobweb1 = Dirt("Cobweb", {0, 2, 0}, 1);
  Dirt("Cobweb", {4, -2, 0}, 1);
  // Indexed by tool number minus one: two uses for tool 1, one for each cobweb. The cobwebs lie
  // about 5.7 units apart, so a drop on one does not reach the other.
  RoomScene::ToolActionsLeft = {2, 0, 0};
  StartScene();
  // Read after StartScene, because Start moves the tool from MakeSlot's (20, -10) to the origin of
  // its mask.
  const Vector3 home = duster.tool->StartWorldPosition();
  EXPECT_EQ(duster.tool->transform()->localPosition(), Vector3::Zero());
  EXPECT_EQ(duster.tool->StartParent, duster.mask->transform());

  DragTo(home, {0, 2, 0});
  // Checked straight after the release, before any Run: the use is spent and the dirt's collider
  // is off at the drop, not when the wipe ends.
  EXPECT_EQ(RoomScene::ToolActionsLeft[0], 1);
  EXPECT_FALSE(cobweb1->gameObject()->GetComponent<engine::Collider2D>()->enabled);
  EXPECT_TRUE(CleaningTool::bCleaning);
  EXPECT_TRUE(RoomScene::bTaskAnim);
  Run(2.0f);  // approach, the 1 s wipe, the flight home
  EXPECT_EQ(CleaningTool::activeToolNo, 0);
  EXPECT_EQ(duster.tool->transform()->position(), home);
  EXPECT_TRUE(duster.mask->GetComponent<engine::Mask>()->enabled);
  Run(0.6f);
  // An assert, because the next line indexes the first entry.
  ASSERT_EQ(tasks->positions.size(), 1u);
  EXPECT_EQ(tasks->positions[0], (Vector3{0, 2, 0}));
  EXPECT_FALSE(CleaningTool::bCleaning);
  EXPECT_FALSE(duster.tool->bIskoriscen);

  DragTo(home, {4, -2, 0});
  EXPECT_EQ(RoomScene::ToolActionsLeft[0], 0);
  EXPECT_TRUE(duster.tool->bIskoriscen);
  EXPECT_FALSE(duster.inactive->enabled);  // not before it is home
  Run(2.0f);
  EXPECT_TRUE(duster.inactive->enabled);

  DragTo(home, {-2, 0, 0});  // used up: it stays
  EXPECT_EQ(duster.tool->transform()->position(), home);
  EXPECT_EQ(CleaningTool::activeToolNo, 0);
  Run(1.0f);
  // Still the two cobwebs: the refused drag reports no task.
  EXPECT_EQ(tasks->positions.size(), 2u);
}

// The drop at (0.15, 0) lies 0.15 from the first cobweb, 0.25 from the second and 2.85 from the
// third. Two are cleaned, each at the price of one use, so 3 uses become 1 and the tool is not
// used up.
TEST_F(CleaningToolTest, OneDropCleansEveryDirtWithinReach) {
  Slot duster = MakeSlot(1, ToolType::duster);
  Dirt("Cobweb", {0, 0, 0}, 1);
  Dirt("Cobweb", {0.3f, 0.2f, 0}, 1);
  Dirt("Cobweb", {3, 0, 0}, 1);
  RoomScene::ToolActionsLeft = {3, 0, 0};
  StartScene();
  DragTo(duster.tool->transform()->position(), {0.15f, 0, 0});
  EXPECT_EQ(RoomScene::ToolActionsLeft[0], 1);
  Run(2.0f);
  EXPECT_EQ(tasks->positions.size(), 2u);
  EXPECT_FALSE(duster.tool->bIskoriscen);
}

TEST_F(CleaningToolTest, DirtOfAnotherToolIsRefused) {
  Slot brush = MakeSlot(2, ToolType::brush);
  MakeSlot(3, ToolType::sponge);
  Item* stain = Dirt("Stain", {1, 0, 0}, 3);
  // The brush has a use left, so the refusal comes from the stain's layer, Tool3Interact, and not
  // from an empty budget.
  RoomScene::ToolActionsLeft = {0, 1, 1};
  StartScene();
  const Vector3 home = brush.tool->StartWorldPosition();
  DragTo(home, {1, 0, 0});
  EXPECT_TRUE(ErrorSounded());
  // A refused drop costs no use and leaves the dirt's collider on, so the right tool can still
  // clean it.
  EXPECT_EQ(RoomScene::ToolActionsLeft[1], 1);
  EXPECT_TRUE(stain->gameObject()->GetComponent<engine::Collider2D>()->enabled);
  Run(0.6f);
  EXPECT_EQ(brush.tool->transform()->position(), home);
  EXPECT_EQ(CleaningTool::activeToolNo, 0);
  EXPECT_TRUE(tasks->positions.empty());
}

// The dirt lies at x = 2 * slot - 4, that is -2, 0 and 2, far enough apart for each drop to reach
// one.
TEST_F(CleaningToolTest, EachToolEndsItsApproachAtItsWorkingEndAndPlaysItsWipe) {
  struct Case {
    int slot;
    ToolType type;
    Vector3 offset;
    const char* wipe;
  };
  const Case cases[] = {{1, ToolType::duster, {-0.2f, 0, 0}, "tDusterClean"},
                        {2, ToolType::brush, {0, 0.3f, 0}, "tLeftRightClean"},
                        {3, ToolType::sponge, {0, 0, 0}, "tUpDownClean"}};
  Slot slots[3];
  for (const Case& c : cases) {
    slots[c.slot - 1] = MakeSlot(c.slot, c.type);
    Dirt("Dirt" + std::to_string(c.slot), {2.0f * static_cast<float>(c.slot) - 4, 1, 0}, c.slot);
  }
  RoomScene::ToolActionsLeft = {1, 1, 1};
  StartScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToolTypeName(c.type));
    const Vector3 dirt{2.0f * static_cast<float>(c.slot) - 4, 1, 0};
    // Dropped slightly off the dirt on purpose, so the end point must come from the dirt and the
    // tool's offset. For the duster, dirt at (-2, 1) and a drop at (-1.9, 0.9) end at (-2.2, 1).
    const Vector3 stood = CleanAt(slots[c.slot - 1], dirt + Vector3{0.1f, -0.1f, 0});
    EXPECT_NEAR(stood.x, dirt.x + c.offset.x, 1e-4f);
    EXPECT_NEAR(stood.y, dirt.y + c.offset.y, 1e-4f);
    EXPECT_EQ(AnimState(slots[c.slot - 1].tool), c.wipe);
    // Lets this tool finish its way home, since the next one cannot be taken while it is away.
    Run(1.0f);
  }
  EXPECT_EQ(tasks->positions.size(), 3u);
}

TEST_F(CleaningToolTest, WhileOneToolIsAwayNoOtherToolOrItemReacts) {
  Slot duster = MakeSlot(1, ToolType::duster);
  Slot brush = MakeSlot(2, ToolType::brush);
  Dirt("Cobweb", {0, 2, 0}, 1);
  Item* picture = MakeItem("Picture1", ItemActionType::rotate, Anchor("A15", {3, -2, 0}));
  RoomScene::ToolActionsLeft = {1, 1, 0};
  StartScene();
  const Vector3 brushHome = brush.tool->StartWorldPosition();

  // The release over the cobweb starts the cleaning, so the duster stays away with no pointer
  // held.
  DragTo(duster.tool->StartWorldPosition(), {0, 2, 0});
  EXPECT_EQ(CleaningTool::activeToolNo, 1);
  DragTo(brushHome, {2, 0, 0});
  EXPECT_EQ(brush.tool->transform()->position(), brushHome);
  EXPECT_FALSE(brush.tool->bDrag);
  Tap({3, -2, 0});
  EXPECT_FALSE(picture->bTaskCompleted);

  Run(2.0f);
  ASSERT_EQ(CleaningTool::activeToolNo, 0);
  Tap({3, -2, 0});
  EXPECT_TRUE(picture->bTaskCompleted);
  // Pressed and moved but not released, so bDrag is still up when checked. The same brush that was
  // refused above now comes out, which shows that only the duster's absence held it back.
  input.press(sr_test::InputDriver::ToScreen(brushHome));
  input.move(sr_test::InputDriver::ToScreen(brushHome + Vector3{1, 0, 0}));
  EXPECT_EQ(CleaningTool::activeToolNo, 2);
  EXPECT_TRUE(brush.tool->bDrag);
}

// The gate items obey holds for tools too: a pause or an open menu keeps
// every tool in its slot, and the tool comes out once both are gone.
TEST_F(CleaningToolTest, APauseOrAnOpenMenuKeepsTheToolsInTheirSlots) {
  Slot duster = MakeSlot(1, ToolType::duster);
  Dirt("Cobweb", {0, 2, 0}, 1);
  RoomScene::ToolActionsLeft = {1, 0, 0};
  StartScene();
  const Vector3 home = duster.tool->StartWorldPosition();

  RoomScene::bPause = true;
  DragTo(home, {0, 2, 0});
  EXPECT_EQ(CleaningTool::activeToolNo, 0);
  // Cleared before the menu is set, so each condition is seen to block without the other.
  RoomScene::bPause = false;
  MenuManager::activeMenu = "PopUpPause";
  DragTo(home, {0, 2, 0});
  EXPECT_EQ(CleaningTool::activeToolNo, 0);
  EXPECT_EQ(duster.tool->transform()->position(), home);

  MenuManager::activeMenu.clear();
  // The same drag as the two refused ones, now with neither condition set.
  DragTo(home, {0, 2, 0});
  EXPECT_EQ(CleaningTool::activeToolNo, 1);
}

}  // namespace
}  // namespace items_test
