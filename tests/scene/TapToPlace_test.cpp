// Tap to place through the real input queue: a tap lifts what a drag would
// move, the next tap puts it down by the drag's rules (snap, slide back, the
// bin, a tool's dirt), a tap on it again, the back key or a drag puts it
// back, other taps keep their meaning, and a whole room clears by taps.
#include "platform/core/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "room/Glow.h"
#include "room/TapPlacement.h"
#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

// Plays rooms through queued taps, with tap to place switched on except in the one test that
// leaves it off. The tests of single moves look up an item or tool, tap it, tap a target, and read
// the outcome from its position, its parent anchor, TapPlacement and the counters in GameData and
// RoomScene. The counters are static, so later checks in a test build on earlier moves. A Wait or
// WaitFor stands where the result takes frames to play out.
class TapToPlace : public RoomSceneFixture {
 protected:
  static std::string SortingLayer(GameObject* item) {
    return item->GetComponent<engine::SpriteRenderer>()->sortingLayerName();
  }
  // Looks only at direct children of objects tagged ANCHOR and returns nullptr when no item has
  // the type, so callers assert on the result before using it.
  static Item* FirstOf(ItemActionType type) {
    for (GameObject* anchor : GameObject::FindGameObjectsWithTag("ANCHOR"))
      for (engine::Transform* child : anchor->transform()->children())
        if (auto* item = child->gameObject()->GetComponent<Item>(); item && item->itemActionType == type) return item;
    return nullptr;
  }
};

TEST_F(TapToPlace, ATapLiftsAnItemATapOnItPutsItBackAndATapAtItsPlaceSnapsIt) {
  Start({.tapToPlace = true});
  GameObject* palm = OnAnchor("A10");
  ASSERT_EQ(palm->name, "PalmTree");
  const Vector3 home = At(palm);
  Tap(palm);
  EXPECT_TRUE(TapPlacement::IsLifted(*palm));
  EXPECT_EQ(SortingLayer(palm), "MOVE");
  EXPECT_GT(At(palm).y, home.y) << "drawn raised";
  EXPECT_EQ(Find("GLOW")->GetComponent<Glow>()->ActiveItem.get(), palm);
  Tap(palm);
  EXPECT_FALSE(TapPlacement::Holding());
  // No Wait comes before this check and the distance must be exactly zero, so a put-back has to
  // restore the start position itself, not slide towards it.
  EXPECT_EQ(Distance(At(palm), home), 0.0f);
  EXPECT_NE(SortingLayer(palm), "MOVE");

  Tap(palm);
  input_->tap(Anchor("E6") + Vector3{2.5f, 0, 0});  // well past the snap distance
  Wait(0.6f);
  EXPECT_EQ(Distance(At(palm), home), 0.0f) << "refused, it slides back as after a drag";
  EXPECT_EQ(GameData::CompletedTasks, 0);
  Tap(palm);
  // The offset (0.4, -0.3) is 0.5 units long, close enough to snap, while the 2.5 units above were
  // refused.
  input_->tap(Anchor("E6") + Vector3{0.4f, -0.3f, 0});
  Wait(1);
  EXPECT_EQ(palm->transform()->parent()->gameObject()->name, "E6");
  EXPECT_EQ(GameData::CompletedTasks, 1);
}

TEST_F(TapToPlace, ToolsAndTheBinTakeTapsAsTheyTakeDrops) {
  Start({.room = 3, .tapToPlace = true});
  Item* rubbish = FirstOf(ItemActionType::dispose);
  ASSERT_NE(rubbish, nullptr);
  // Taken before the bin gets the item: a plain pointer would dangle once the object is destroyed,
  // while this reference then reads as null.
  const engine::ObjectRef ref(rubbish->gameObject());
  Tap(rubbish->gameObject());
  Tap("Canvas/Bin");
  Wait(1);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(GameData::CompletedTasks, 1);

  Item* dirt = nullptr;
  // There is no break, so the last matching child wins, unlike FirstOf.
  for (GameObject* anchor : GameObject::FindGameObjectsWithTag("ANCHOR"))
    for (engine::Transform* child : anchor->transform()->children())
      if (child->gameObject()->layer == engine::Layers::NameToLayer("Tool1Interact"))
        dirt = child->gameObject()->GetComponent<Item>();
  ASSERT_NE(dirt, nullptr);
  CleaningTool* duster = Tool(1);
  // Tools are numbered from 1 but this array counts from 0, so tool 1 uses entry 0. An
  // activeToolNo of 0 means no tool is at work.
  const int uses = RoomScene::ToolActionsLeft[0];
  Tap(duster->gameObject());
  EXPECT_TRUE(TapPlacement::IsLifted(*duster->gameObject()));
  EXPECT_EQ(CleaningTool::activeToolNo, 0) << "a lifted tool stays in its slot";
  input_->tap(At(dirt->gameObject()));
  ASSERT_TRUE(WaitFor([] { return CleaningTool::activeToolNo == 0; }));
  EXPECT_EQ(RoomScene::ToolActionsLeft[0], uses - 1);
  Wait(1.5f);
  // One task from the binned rubbish plus one from the dirt.
  EXPECT_EQ(GameData::CompletedTasks, 2);
}

TEST_F(TapToPlace, TheBackKeyOrADragPutsTheLiftedThingBackAndOtherTapsKeepTheirMeaning) {
  Start({.tapToPlace = true});
  GameObject* palm = OnAnchor("A10");
  Tap(palm);
  input_->back();
  EXPECT_FALSE(TapPlacement::Holding());
  // Gives a pause pop-up time to appear, so that finding none means something.
  Wait(0.5f);
  EXPECT_EQ(PopUp("PopUpPause"), nullptr) << "the back key only put it back";
  EXPECT_FALSE(RoomScene::bPause);

  Tap(palm);
  DragTo(Tool(1)->gameObject(), At(OnAnchor("A2")));  // a drag wins
  EXPECT_FALSE(TapPlacement::IsLifted(*palm));
  ASSERT_TRUE(WaitFor([] { return CleaningTool::activeToolNo == 0; }));
  Wait(1.5f);

  Item* picture = FirstOf(ItemActionType::rotate);
  ASSERT_NE(picture, nullptr);
  Tap(picture->gameObject());
  EXPECT_FALSE(TapPlacement::Holding()) << "a crooked picture is turned, not lifted";
  EXPECT_TRUE(picture->bRotated);
}

TEST_F(TapToPlace, SwitchedOffATapLiftsNothing) {
  Start();
  GameObject* palm = OnAnchor("A10");
  const Vector3 home = At(palm);
  Tap(palm);
  EXPECT_FALSE(TapPlacement::Holding());
  Tap(Tool(1)->gameObject());
  EXPECT_FALSE(TapPlacement::Holding());
  // The same anchor accepts the palm in the first test, so here the palm stays put because nothing
  // was lifted, not because the place is wrong.
  input_->tap(Anchor("E6"));
  Wait(0.5f);
  EXPECT_EQ(Distance(At(palm), home), 0.0f);
}

TEST_F(TapToPlace, ARoomClearsWithTapsOnly) {
  Start({.room = 5, .tapToPlace = true});
  ASSERT_TRUE(ClearRoomWithPlanner(240, true));
  // The planner's own success is not enough: the pop-up shows that the game also counts the room
  // as finished.
  EXPECT_TRUE(WaitFor([] { return PopUp("PopUpLevelCompleted") != nullptr; }, 3));
}

}  // namespace
}  // namespace scene_test
