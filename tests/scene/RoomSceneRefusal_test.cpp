// What a player sees when the room turns a move down, through real input:
// the refused thing shakes and flashes a red outline (also with the sound
// off), briefly and without holding anything up; a tool flying home is
// caught again mid-flight, and a drag it refuses is shown too.
#include <cmath>

#include "frontend/ui/RefusalCue.h"
#include "platform/physics/Collider2D.h"
#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

class RoomSceneRefusal : public RoomSceneFixture {
 protected:
  static RefusalCue* CueOn(GameObject* thing) { return thing->GetComponent<RefusalCue>(); }
  static bool Cueing(GameObject* thing) { return CueOn(thing) && CueOn(thing)->Playing(); }
  static bool OutlineShown(GameObject* thing) {
    engine::Transform* outline = thing->transform()->Find(RefusalCue::kOutlineName);
    return outline && outline->gameObject()->activeSelf();
  }
  // Steps while the cue runs; how long it ran and the widest swing it made.
  void WatchCue(GameObject* thing, float& seconds, float& widest) {
    const float rest = thing->transform()->localAngle();
    seconds = 0;
    widest = 0;
    while (Cueing(thing) && seconds < 2) {
      widest = std::fmax(widest, std::fabs(thing->transform()->localAngle() - rest));
      EXPECT_TRUE(OutlineShown(thing));
      Wait(kFrame);
      seconds += kFrame;
    }
  }
};

TEST_F(RoomSceneRefusal, ARefusedDropShakesTheThingWithARedOutlineEvenWithTheSoundOff) {
  Start();
  SoundManager::Instance()->SetSound(false);
  GameObject* palm = OnAnchor("A10");
  ASSERT_EQ(palm->name, "PalmTree");
  const float angle = palm->transform()->localAngle();
  DragTo(palm, Anchor("E6") + Vector3{2.5f, 0, 0});
  ASSERT_TRUE(Cueing(palm)) << "the drop is answered on screen";
  float seconds = 0, widest = 0;
  WatchCue(palm, seconds, widest);
  EXPECT_LT(seconds, 0.4f);
  EXPECT_GT(widest, 3.0f) << "the shake can be seen";
  EXPECT_FALSE(OutlineShown(palm));
  EXPECT_FLOAT_EQ(palm->transform()->localAngle(), angle) << "the shake leaves the thing as it was";
  SoundManager::Instance()->SetSound(true);
}

TEST_F(RoomSceneRefusal, TheRoomStaysResponsiveWhileACueRuns) {
  Start();
  GameObject* palm = OnAnchor("A10");
  DragTo(palm, Anchor("E6") + Vector3{2.5f, 0, 0});
  ASSERT_TRUE(Cueing(palm));
  GameObject* drawer = OnAnchor("A11");
  Item* sweater = ItemNamed("Sweater");
  ASSERT_TRUE(drawer && sweater);
  DragTo(sweater->gameObject(), Anchor("E1"));  // taken while the palm still shakes
  Wait(1);
  EXPECT_EQ(sweater->transform()->parent(), drawer->transform());
  EXPECT_EQ(GameData::CompletedTasks, 1);
}

TEST_F(RoomSceneRefusal, AWrongToolAndATapTooEarlyAreShownOnTheThing) {
  Start();
  CleaningTool* brush = Tool(2);
  DragTo(brush->gameObject(), At(OnAnchor("A2")));  // the duster's cobweb
  EXPECT_TRUE(Cueing(brush->gameObject()));
  ASSERT_TRUE(WaitFor([] { return CleaningTool::activeToolNo == 0; }));
  GameObject* drawer = OnAnchor("A11");
  Tap(drawer);  // empty yet
  EXPECT_TRUE(Cueing(drawer));
}

TEST_F(RoomSceneRefusal, AToolFlyingHomeAfterAWipeIsCaughtAgainMidFlight) {
  Start();
  CleaningTool* duster = Tool(1);
  std::vector<GameObject*> webs = GameObject::FindAllByName("Cobweb");
  ASSERT_EQ(webs.size(), 2u);
  DragTo(duster->gameObject(), At(webs[0]));
  Wait(0.3f);
  DragTo(duster->gameObject(), At(webs[1]));  // still wiping the first one
  EXPECT_TRUE(Cueing(duster->gameObject())) << "the refused drag is shown";
  EXPECT_EQ(RoomScene::ToolActionsLeft[0], 1);

  // On its way home: back in its slot's space, still away.
  ASSERT_TRUE(WaitFor([&] { return duster->transform()->parent()->gameObject()->name == "Tool01Mask"; }, 3));
  Wait(2 * kFrame);
  ASSERT_EQ(CleaningTool::activeToolNo, 1);
  ASSERT_GT(Distance(At(duster->gameObject()), duster->StartWorldPosition()), 0.05f) << "caught in the air";
  DragTo(duster->gameObject(), At(webs[1]));
  EXPECT_EQ(RoomScene::ToolActionsLeft[0], 0) << "the catch wiped the second cobweb";
  ASSERT_TRUE(WaitFor([] { return CleaningTool::activeToolNo == 0; }, 3));
  EXPECT_FALSE(duster->bDrag);
  EXPECT_EQ(duster->transform()->parent()->gameObject()->name, "Tool01Mask");
  Wait(1.5f);
  EXPECT_EQ(GameData::CompletedTasks, 2);
  EXPECT_EQ(Distance(At(duster->gameObject()), duster->StartWorldPosition()), 0.0f) << "home after the second wipe";
}

}  // namespace
}  // namespace scene_test
