// Playing the built room through real input: drops that snap or slide back,
// holders filled before they can be tapped, a crossed pair of interchangeable
// items, the bin, and the cleaning tools with their budgets.
#include "platform/physics/Collider2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

// Plays the room by dragging and tapping its things, then checks where each one ended up, what the
// task counter says and whether the object still exists. Anchors named A hold things at the start
// and anchors named E are where they belong. A test waits after a drop before it looks, since
// sliding, snapping and fading take game time. DrawnAt adds the drawing order, which positions and
// parents do not show.
class RoomScenePlay : public RoomSceneFixture {
 protected:
  // Where the thing's picture comes in this frame's drawing, back to front.
  [[nodiscard]] long DrawnAt(GameObject* thing) const {
    // Things are told apart by their art name and the first match counts, so this suits art that
    // appears once in the room.
    const std::string art = thing->GetComponent<engine::SpriteRenderer>()->sprite.art;
    const engine::DrawList list = engine::RenderSystem::BuildDrawList(game_->world);
    for (size_t i = 0; i < list.items.size(); ++i)
      if (list.items[i].art == art) return static_cast<long>(i);
    // ADD_FAILURE, because an ASSERT cannot be used in a function that returns a value. The -1
    // would pass a "drawn before" comparison, but the test has already failed by then.
    ADD_FAILURE() << thing->name << " is not drawn";
    return -1;
  }
};

TEST_F(RoomScenePlay, ADropOnTheEndAnchorSnapsAndOneFarOffSlidesBack) {
  Start();
  GameObject* palm = OnAnchor("A10");
  ASSERT_EQ(palm->name, "PalmTree");
  const Vector3 home = At(palm);
  DragTo(palm, Anchor("E6") + Vector3{2.5f, 0, 0});  // well past the snap distance
  Wait(0.5f);
  // Compared with exactly 0: the thing must be back on its starting point, not just near it.
  EXPECT_EQ(Distance(At(palm), home), 0.0f) << "a refused drop goes back to the start";
  EXPECT_EQ(GameData::CompletedTasks, 0);

  // 0.4 across and 0.3 down is 0.5 units from the anchor, against 2.5 for the refused drop; the
  // snap distance lies between the two.
  DragTo(palm, Anchor("E6") + Vector3{0.4f, -0.3f, 0});  // near enough
  Wait(1);
  EXPECT_EQ(palm->transform()->parent()->gameObject()->name, "E6");
  EXPECT_EQ(Distance(At(palm), Anchor("E6")), 0.0f);
  EXPECT_EQ(GameData::CompletedTasks, 1);
  EXPECT_EQ(TextOf("Canvas/Tasks/txtCompletedTasks"), "1");
}

TEST_F(RoomScenePlay, TheDrawerTakesItsClothesBeforeATapClearsItWithThem) {
  Start();
  GameObject* drawer = OnAnchor("A11");
  ASSERT_EQ(drawer->name, "Drawer");
  Tap(drawer);
  Wait(0.5f);
  EXPECT_FALSE(drawer->GetComponent<Item>()->bTaskCompleted) << "an empty drawer refuses the tap";

  // The order matters: the drawer's list is compared below as one string, in the order the clothes
  // went in.
  const std::vector<std::pair<std::string, std::string>> clothes{
      {"Benkica", "E4"}, {"Sweater", "E1"}, {"Sock2", "E10"}, {"Sock1", "E11"}, {"Shorts", "E3"}};
  for (const auto& [name, end] : clothes) {
    Item* item = ItemNamed(name);
    ASSERT_NE(item, nullptr) << name;
    DragTo(item->gameObject(), Anchor(end));
    Wait(1);
    // The drop aims at an E anchor, but the clothes end up as children of the drawer, so they can
    // fade out along with it.
    EXPECT_EQ(item->transform()->parent(), drawer->transform()) << name << " goes into the drawer";
    // The list runs back to front, so a smaller index is further behind.
    EXPECT_LT(DrawnAt(item->gameObject()), DrawnAt(drawer)) << name << " is drawn inside, behind the drawer's front";
  }
  EXPECT_EQ(GameData::CompletedTasks, 5);
  EXPECT_EQ(drawer->GetComponent<Item>()->ContainingItemsList, "Benkica;Sweater;Sock2;Sock1;Shorts;");

  // The tap destroys the drawer, after which the plain pointer must not be used; the reference
  // turns null instead.
  const engine::ObjectRef drawerRef(drawer);
  Tap(drawer);
  Wait(2);
  EXPECT_EQ(drawerRef.get(), nullptr) << "the drawer fades out with its clothes";
  // The five clothes counted one task each, and the drawer itself is the sixth.
  EXPECT_EQ(GameData::CompletedTasks, 6);
}

// Room 4's two coffee cups belong at E14 and E15 and may swap places.
TEST_F(RoomScenePlay, CrossedPairTakesTheOtherPlaceWhenItsOwnIsTaken) {
  Start({.room = 4});
  GameObject* first = nullptr;   // "CoffeeCup*1": E14, or else E15
  GameObject* second = nullptr;  // "CoffeeCup*2": E15, or else E14
  // The cups share a name, so their own end anchor tells them apart, in whatever order they are
  // found.
  for (GameObject* cup : GameObject::FindAllByName("CoffeeCup"))
    (cup->GetComponent<Item>()->EndPosition->gameObject()->name == "E14" ? first : second) = cup;
  ASSERT_TRUE(first && second);
  DragTo(second, Anchor("E14"));  // its other place
  Wait(1);
  EXPECT_EQ(second->transform()->parent()->gameObject()->name, "E14");
  // The first cup has not moved yet, so this is its starting place.
  const Vector3 home = At(first);
  DragTo(first, Anchor("E14"));  // its own place, taken now
  Wait(1);
  EXPECT_EQ(Distance(At(first), home), 0.0f) << "a taken place refuses the drop";
  DragTo(first, Anchor("E15"));
  Wait(1);
  EXPECT_EQ(first->transform()->parent()->gameObject()->name, "E15");
  // Both count in full although each stands in the other's place.
  EXPECT_EQ(GameData::CompletedTasks, 2);
}

TEST_F(RoomScenePlay, RubbishGoesIntoTheBinAndNowhereElse) {
  Start({.room = 3});
  Item* rubbish = nullptr;
  // Looks for rubbish by its action type, not by name, among the things still on anchors. With
  // several pieces the last one found is used.
  for (GameObject* anchor : GameObject::FindGameObjectsWithTag("ANCHOR"))
    for (engine::Transform* child : anchor->transform()->children())
      if (auto* item = child->gameObject()->GetComponent<Item>(); item && item->itemActionType == ItemActionType::dispose)
        rubbish = item;
  ASSERT_NE(rubbish, nullptr);
  // Being binned destroys the object, so its end is checked through this reference and not through
  // the rubbish pointer.
  const engine::ObjectRef ref(rubbish->gameObject());
  DragTo(rubbish->gameObject(), {0, 0, 0});
  Wait(0.5f);
  // Fatal on purpose: the lines below use the rubbish pointer, which is good only while the object
  // lives.
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_EQ(Distance(At(rubbish->gameObject()), rubbish->StartWorldPosition()), 0.0f);
  DragTo(rubbish->gameObject(), At("Canvas/Bin"));
  Wait(1);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(GameData::CompletedTasks, 1);
}

TEST_F(RoomScenePlay, ToolsCleanTheirOwnDirtUntilTheirUsesAreSpent) {
  Start();
  CleaningTool* duster = Tool(1);
  CleaningTool* brush = Tool(2);
  // The brush on a cobweb (the duster's dirt) is refused and costs nothing.
  GameObject* cobweb = OnAnchor("A2");
  ASSERT_EQ(cobweb->name, "Cobweb");
  DragTo(brush->gameObject(), At(cobweb));
  WaitFor([] { return CleaningTool::activeToolNo == 0; });
  // Tool slots count from 1 and this array from 0, so index 1 is the brush, Tool(2). It still has
  // both uses.
  EXPECT_EQ(RoomScene::ToolActionsLeft[1], 2);
  EXPECT_TRUE(cobweb->GetComponent<engine::Collider2D>()->enabled) << "the cobweb is still there";
  EXPECT_EQ(GameData::CompletedTasks, 0);

  // Both cobwebs with the duster: its two uses, then its slot shows it used up.
  for (GameObject* web : GameObject::FindAllByName("Cobweb")) {
    // One use goes with each cobweb, so the count runs 2, 1, 0. The drag starts from where the
    // duster is now, so the loop first waits until no tool is active, then gives the cobweb time
    // to count.
    DragTo(duster->gameObject(), At(web));
    ASSERT_TRUE(WaitFor([] { return CleaningTool::activeToolNo == 0; }));
    Wait(1.5f);
  }
  EXPECT_EQ(RoomScene::ToolActionsLeft[0], 0);
  EXPECT_EQ(GameData::CompletedTasks, 2);
  EXPECT_TRUE(duster->bIskoriscen);
  EXPECT_TRUE(Find("Canvas/Tool01/toolInactive")->GetComponent<engine::Image>()->enabled);
  EXPECT_EQ(duster->transform()->parent()->gameObject()->name, "Tool01Mask") << "the tool is back home";
}

TEST_F(RoomScenePlay, TheLastTaskOpensLevelCompletedAndUnlocksTheNextRoom) {
  Start({.room = 5});
  // The room was opened directly, so the progress that play would have stored is set by hand;
  // clearing room 5 must then raise it to 6.
  GameData::LastLevel = 5;  // reached by play so far
  ASSERT_TRUE(ClearRoomWithPlanner());
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpLevelCompleted") != nullptr; }, 3));
  EXPECT_TRUE(SoundManager::Instance()->levelCleared->isPlaying()) << "the fanfare comes with the pop-up";
  ASSERT_TRUE(WaitFor([] { return !Blocked(); }, 3));
  EXPECT_EQ(GameData::LastLevel, 6);
  Tap("Canvas/PopUps/PopUpLevelCompleted/AnimationHolder/Body/btnNextLevel");
  // Time for an advert to appear, if one is due. The test accepts both cases, but an advert that
  // is up has to be closed before the next room can run.
  Wait(0.2f);
  if (Find("TestAdPage")) {  // the interstitial on the way
    ASSERT_TRUE(CloseAdvert());
  }
  ASSERT_TRUE(WaitFor([] { return GameData::CurrentLevel == 6 && !RoomScene::bPause; }, 5));
  EXPECT_EQ(RoomScene::selectedRoom, 6);
  // The counter starts again, so nothing is carried over from room 5.
  EXPECT_EQ(TextOf("Canvas/Tasks/txtCompletedTasks"), "0");
}

TEST_F(RoomScenePlay, ClearingRoomEightOpensTheWinPopUpWithoutANextRoom) {
  Start({.room = 8});
  ASSERT_TRUE(ClearRoomWithPlanner());
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpWIN") != nullptr; }, 3));
  EXPECT_TRUE(SoundManager::Instance()->levelCleared->isPlaying());
  EXPECT_EQ(PopUp("PopUpLevelCompleted"), nullptr);
  // This test never sets LastLevel, so 1 is the value the fresh settings gave it, and clearing the
  // last room leaves it alone.
  EXPECT_EQ(GameData::LastLevel, 1) << "there is no room 9 to open";
  EXPECT_EQ(TextOf("Canvas/Tasks/txtCompletedTasks"), TextOf("Canvas/Tasks/txtAllTasks"));
}

}  // namespace
}  // namespace scene_test
