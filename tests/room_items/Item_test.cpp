// Item: the drop rule (snap distance, occupied anchors, missing holders,
// alternative anchors and templates), drag borders, holders and their
// contents, tap items, the rotate turn, the last-task rule, time running
// out during a drag, and bins, all through the real pointer input.
#include <cmath>

#include "ItemsFixture.h"
#include "platform/input/ObjectRef.h"

namespace items_test {
namespace {

using ItemTest = ItemsFixture;

// The item must still be alive; once a test expects it destroyed, it has to ask an ObjectRef
// instead.
engine::SpriteRenderer* RendererOf(const Item* item) {
  return item->gameObject()->GetComponent<engine::SpriteRenderer>();
}

TEST_F(ItemTest, ADropSnapsOnlyNearerThanTheSnapDistance) {
  struct Case {
    float distance;
    bool snaps;
  };
  // Distances are added to the anchor's x of 2, so the drops land at 3.12, 3.13 and 3.5. Only the
  // first is near enough; the next test pins the edge down to one float step.
  for (const Case c : {Case{1.12f, true}, Case{1.13f, false}, Case{1.5f, false}}) {
    SCOPED_TRACE(c.distance);
    GameObject* start = Anchor("A1", {-4, -2, 0});
    GameObject* end = Anchor("E1", {2, 1, 0});
    Item* item = MakeItem("Candle", ItemActionType::move, start, end->transform());
    // Far too small to see, yet a hundred times the tolerance of the angle check below, so an item
    // left at 0 would fail.
    item->endRotation = 0.01f;
    input.step();
    // The task list keeps growing across the cases, so each one compares with the count it started
    // from.
    const size_t before = tasks->positions.size();

    DragTo({-4, -2, 0}, {2 + c.distance, 1, 0});
    EXPECT_EQ(RendererOf(item)->sortingLayerName(), "MOVE");  // until it lands
    Run(0.6f);

    if (c.snaps) {
      EXPECT_FALSE(ErrorSounded());
      ASSERT_EQ(tasks->positions.size(), before + 1);
      EXPECT_EQ(tasks->positions.back(), (Vector3{2, 1, 0}));
      EXPECT_EQ(item->transform()->parent(), end->transform());
      EXPECT_EQ(item->transform()->localPosition(), Vector3::Zero());
      EXPECT_NEAR(item->transform()->angle(), 0.01f, 1e-4f);
      // A landed item is switched off together with its collider and cannot be picked up again; a
      // refused one stays on for another try.
      EXPECT_FALSE(item->enabled());
      EXPECT_FALSE(item->gameObject()->GetComponent<engine::Collider2D>()->enabled);
    } else {
      EXPECT_TRUE(ErrorSounded());
      EXPECT_EQ(tasks->positions.size(), before);
      EXPECT_EQ(item->transform()->position(), (Vector3{-4, -2, 0}));
      EXPECT_FALSE(item->bTaskCompleted);
      EXPECT_TRUE(item->enabled());
    }
    EXPECT_EQ(RendererOf(item)->sortingLayerName(), "Default");
    EXPECT_EQ(RendererOf(item)->sortingOrder, 1);  // the order it had at start
    // The next case uses the same names and places, so this pair must go first. The item hangs
    // under one of the two anchors and goes with them.
    GameObject::Destroy(start);
    GameObject::Destroy(end);
    input.step();
  }
}

// The rule at its exact edge: a drop measured at 1.13 world units from the
// anchor is refused, one a float step nearer snaps. The item is carried by
// the real pointer; the anchor is then set where the measured distance is
// exactly the one wanted.
TEST_F(ItemTest, TheSnapDistanceEndsExactlyAtItsValue) {
  for (const bool nearer : {false, true}) {
    SCOPED_TRACE(nearer ? "a step nearer" : "exactly 1.13");
    // nextafter towards 0 gives the largest float below 1.13f, the nearest distance that still has
    // to snap.
    const float wanted = nearer ? std::nextafter(1.13f, 0.0f) : 1.13f;
    GameObject* start = Anchor("A1", {-4, -2, 0});
    GameObject* end = Anchor("E1", {2, 1, 0});
    Item* item = MakeItem("Candle", ItemActionType::move, start, end->transform());
    input.step();
    const engine::Vector2 down = sr_test::InputDriver::ToScreen({-4, -2, 0});
    const engine::Vector2 held = sr_test::InputDriver::ToScreen({0, 1, 0});
    input.press(down);
    input.move(sr_test::InputDriver::ToScreen({-4 + kNudge, -2, 0}));
    input.move(held);
    const Vector3 at = item->transform()->position();
    // Adding and subtracting floats rounds, so at.x - x may miss the wanted distance by a few
    // steps. The loop moves x one float at a time, back towards the item when too far and out
    // towards 10 when too near, until the difference is exact.
    float x = at.x + wanted;
    for (int tries = 0; tries < 64 && at.x - x != -wanted; ++tries) x = std::nextafter(x, at.x - x < -wanted ? at.x : 10.0f);
    end->transform()->SetPosition({x, at.y, at.z});
    // The anchor shares the item's y and z, so the distance is the x difference alone. Without
    // this exact match the edge would not be tested at all, hence an assertion that stops the
    // test.
    ASSERT_EQ(engine::Distance(at, end->transform()->position()), wanted);

    // Released at the point of the last move, so the item is still where it was measured.
    input.release(held);
    Run(0.6f);
    EXPECT_EQ(item->transform()->parent() == end->transform(), nearer);
    EXPECT_EQ(ErrorSounded(), !nearer);
    GameObject::Destroy(start);
    GameObject::Destroy(end);
    input.step();
  }
}

TEST_F(ItemTest, ARightDropIsRefusedWhenTheAnchorIsTakenOrTheHolderMissing) {
  struct Case {
    const char* what;
    bool occupied;
    const char* holder;
  };
  // Both drops are aimed right at the anchor, so distance cannot be the reason. In the first case
  // a Vase already hangs under E1; in the second the item names a Basket that this test never
  // creates.
  for (const Case c : {Case{"taken anchor", true, ""}, Case{"missing holder", false, "Basket"}}) {
    SCOPED_TRACE(c.what);
    GameObject* start = Anchor("A1", {-4, -2, 0});
    GameObject* end = Anchor("E1", {2, 1, 0});
    if (c.occupied) GameObject::Create("Vase", end->transform());
    Item* item = MakeItem("Sock1", ItemActionType::move, start, end->transform());
    item->itemHolder = c.holder;
    input.step();

    DragTo({-4, -2, 0}, {2, 1, 0});
    Run(0.6f);
    EXPECT_TRUE(ErrorSounded());
    EXPECT_TRUE(tasks->positions.empty());
    EXPECT_EQ(item->transform()->position(), (Vector3{-4, -2, 0}));
    // The start anchor must be the parent again, not merely the place where the item is drawn.
    EXPECT_EQ(item->transform()->parent(), start->transform());
    GameObject::Destroy(start);
    GameObject::Destroy(end);
    input.step();
  }
}

TEST_F(ItemTest, ADragStopsAtTheLeftAndTopBordersOnly) {
  // The borders are static and hold for every item at once.
  Item::TopBorder = 3;
  Item::LeftBorder = -5;
  Item* item = MakeItem("Rocket", ItemActionType::move, Anchor("A1", {0, 0, 0}), Anchor("E1", {6, 4, 0})->transform());
  input.step();
  const Vector3 nudge{kNudge, 0, 0};
  input.press(sr_test::InputDriver::ToScreen({0, 0, 0}));
  input.move(sr_test::InputDriver::ToScreen(nudge));
  // The pointer asks for (-7, 4); x is held at -5 and y at 3, each on its own.
  Hold(nudge, Vector3{-7, 4, 0} + nudge);
  EXPECT_NEAR(item->transform()->position().x, -5, 1e-4f);
  EXPECT_NEAR(item->transform()->position().y, 3, 1e-4f);
  EXPECT_EQ(item->transform()->position().z, 0);
  // Right and down have no limit: the item reaches (10, -10). It trails the pointer by the first
  // nudge, which is why the nudge is added to every target. The drop is far from E1, so the item
  // then flies home.
  Hold(Vector3{-7, 4, 0} + nudge, Vector3{10, -10, 0} + nudge);
  EXPECT_NEAR(item->transform()->position().x, 10, 1e-4f);
  EXPECT_NEAR(item->transform()->position().y, -10, 1e-4f);
  input.release(sr_test::InputDriver::ToScreen(Vector3{10, -10, 0} + nudge));
  Run(0.6f);
  EXPECT_TRUE(ErrorSounded());
  EXPECT_EQ(item->transform()->position(), Vector3::Zero());
}

TEST_F(ItemTest, ACrossedPairTakesTheOtherAnchorAndItsTemplate) {
  GameObject* e2 = Anchor("E2", {-2, 2, 0});
  GameObject* e3 = Anchor("E3", {3, 2, 0});
  // Cactus*1 belongs at E2 and may stand at E3; its twin sits on E2 already.
  Item* cactus1 = MakeItem("Cactus", ItemActionType::move, Anchor("A1", {-4, -3, 0}), e2->transform());
  cactus1->alternativeEndPositions = {e3->transform()};
  cactus1->alternativePrefabsName = "Cactus";
  // E2 is now occupied, as E5 is by the Rose below, so both items can be accepted only at their
  // alternative anchors.
  GameObject::Create("Cactus", e2->transform());
  // A changing item accepted at its alternative anchor becomes the template named for it.
  GameObject* e5 = Anchor("E5", {-2, -1, 0});
  GameObject* e6 = Anchor("E6", {3, -1, 0});
  Item* vase = MakeItem("Vase_A", ItemActionType::moveAndChangeSprite, Anchor("A2", {0, -3, 0}), e5->transform());
  vase->alternativeEndPositions = {e6->transform()};
  vase->alternativePrefabsName = ";Jug_B";  // empty parts do not count
  vase->endScaleFactor = 0.5f;
  vase->endRotation = 30;
  vase->transform()->SetLocalScale({2, 2, 1});
  GameObject::Create("Rose", e5->transform());
  // Both templates exist, so getting Jug_B shows that the choice follows the anchor and not what
  // happens to be available.
  Template("Vase_B");
  Template("Jug_B");
  // Taken while the vase is alive, because the vase pointer must not be used once the copy has
  // replaced it.
  const engine::ObjectRef vaseRef(vase->gameObject());
  input.step();

  // About 0.58 from E3 and 5.5 from E2, so only the alternative anchor is within the snap
  // distance.
  DragTo({-4, -3, 0}, {3.5f, 2.3f, 0});
  Run(0.6f);
  EXPECT_FALSE(ErrorSounded());
  EXPECT_EQ(cactus1->transform()->parent(), e3->transform());
  // The item's own end anchor is rewritten to the one that accepted it.
  EXPECT_EQ(cactus1->EndPosition, e3->transform());
  EXPECT_EQ(cactus1->selectedAltPrefabName, "Cactus");

  DragTo({0, -3, 0}, {3, -1.5f, 0});
  Run(0.6f);
  EXPECT_FALSE(ErrorSounded());
  ASSERT_EQ(copies.size(), 1u);
  GameObject* jug = copies[0];
  EXPECT_EQ(jug->name, "Jug_B");
  EXPECT_EQ(jug->transform()->parent(), e6->transform());
  EXPECT_EQ(jug->transform()->position(), (Vector3{3, -1, 0}));
  // The vase's scale times its end factor on all three axes: 2 * 0.5, 2 * 0.5 and 1 * 0.5.
  EXPECT_EQ(jug->transform()->localScale(), (Vector3{1, 1, 0.5f}));
  EXPECT_NEAR(jug->transform()->angle(), 30, 1e-4f);
  // The copy stands for a finished task, so it must not react to input.
  EXPECT_FALSE(jug->GetComponent<Item>()->enabled());
  EXPECT_FALSE(jug->GetComponent<engine::Collider2D>()->enabled);
  EXPECT_EQ(vaseRef.get(), nullptr);
  EXPECT_EQ(tasks->positions.size(), 2u);
}

TEST_F(ItemTest, ADrawerTakesItsClothesAndFadesWithThemAsOneTask) {
  GameObject* drawerAnchor = Anchor("A11", {4, -2, 0});
  Item* drawer = MakeItem("Drawer", ItemActionType::eraseSprite, drawerAnchor);
  // The names the drawer must hold before a tap is accepted, parted by semicolons; each landed
  // cloth is appended to the containing list in the same form.
  drawer->DepnedentItemsList = "Sweater;Sock1";
  struct Cloth {
    const char* name;
    Vector3 start, end;
  };
  const Cloth clothes[] = {{"Sweater", {-4, 2, 0}, {3, -2, 0}}, {"Sock1", {-4, -2, 0}, {5, -2, 0}}};
  for (const Cloth& c : clothes) {
    Item* cloth = MakeItem(c.name, ItemActionType::move, Anchor(std::string("A") + c.name, c.start),
                           Anchor(std::string("E") + c.name, c.end)->transform());
    // Each cloth still snaps at its own anchor, one unit to either side of the drawer, but ends up
    // as a child of the drawer named here.
    cloth->itemHolder = "Drawer";
    cloth->destroyWithItemHolder = true;
    cloth->endScaleFactor = 0.6f;
  }
  input.step();

  Tap({4, -2, 0});
  EXPECT_TRUE(ErrorSounded());
  DragTo(clothes[0].start, clothes[0].end);
  Run(0.6f);
  EXPECT_EQ(drawer->ContainingItemsList, "Sweater;");
  Tap({4, -2, 0});
  EXPECT_TRUE(ErrorSounded());  // the sock is still missing
  EXPECT_FALSE(drawer->bTaskCompleted);
  DragTo(clothes[1].start, clothes[1].end);
  Run(0.6f);
  EXPECT_EQ(drawer->ContainingItemsList, "Sweater;Sock1;");
  ASSERT_EQ(drawer->transform()->childCount(), 2);
  GameObject* sweater = drawer->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(sweater->name, "Sweater");
  EXPECT_EQ(sweater->transform()->position(), clothes[0].end);  // kept where it landed
  EXPECT_NEAR(sweater->transform()->localScale().x, 0.6f, 1e-5f);
  ASSERT_EQ(tasks->positions.size(), 2u);

  // Read before the tap, so the steps the tap itself takes count towards the measured second; the
  // tolerance of 0.1 covers them.
  const double tapTime = engine::Time::time();
  Tap({4, -2, 0});
  EXPECT_FALSE(ErrorSounded());
  Run(0.5f);
  auto* sweaterRenderer = sweater->GetComponent<engine::SpriteRenderer>();
  // Halfway through a fade of about one second alpha should be near 0.5; the wide window allows
  // for the steps spent on the tap.
  EXPECT_GT(RendererOf(drawer)->color.a, 0.3f);
  EXPECT_LT(RendererOf(drawer)->color.a, 0.7f);
  EXPECT_EQ(sweaterRenderer->color, RendererOf(drawer)->color);  // one fade for all
  Run(0.7f);
  // Two clothes and the drawer make three. The contents reported when they landed and must not
  // report again as they vanish with it.
  ASSERT_EQ(tasks->positions.size(), 3u);
  EXPECT_NEAR(tasks->times.back() - tapTime, 1.0, 0.1);
  EXPECT_EQ(tasks->positions.back(), (Vector3{4, -2, 0}));
  Run(0.6f);
  EXPECT_EQ(GameObject::Find("Drawer"), nullptr);
  EXPECT_EQ(GameObject::Find("Sweater"), nullptr);
  EXPECT_EQ(tasks->positions.size(), 3u);
}

TEST_F(ItemTest, ATapItemWaitsForItsContentsWithASubstringTest) {
  // The tray needs "Cup": a tea cup satisfies it, as the rooms were made with.
  GameObject* trayEnd = Anchor("E7", {3, 2, 0});
  Item* tray = MakeItem("Tray_A", ItemActionType::changeSprite, Anchor("A23", {-3, 2, 0}), trayEnd->transform());
  // Before the cup lands the tray holds "TeaCup;", which contains "Cup" but not "Cup2_B", so the
  // first tap is refused. Afterwards both are found. A comparison of whole names would never find
  // "Cup" here.
  tray->DepnedentItemsList = "Cup;Cup2_B";
  tray->ContainingItemsList = "TeaCup;";
  tray->endRotation = 0.01f;
  Item* cup2 = MakeItem("Cup2_A", ItemActionType::moveAndChangeSprite, Anchor("A5", {-3, -2, 0}),
                        Anchor("E8", {3, -2, 0})->transform());
  cup2->itemHolder = "Tray_A";
  Template("Tray_B");
  Template("Cup2_B");
  const engine::ObjectRef trayRef(tray->gameObject());
  input.step();

  Tap({-3, 2, 0});
  EXPECT_TRUE(ErrorSounded());
  EXPECT_TRUE(copies.empty());
  DragTo({-3, -2, 0}, {3, -2, 0});
  Run(0.6f);
  EXPECT_EQ(tray->ContainingItemsList, "TeaCup;Cup2_B;");  // recorded by its tidy name
  ASSERT_EQ(tasks->positions.size(), 1u);

  Tap({-3, 2, 0});
  EXPECT_FALSE(ErrorSounded());
  ASSERT_EQ(tasks->positions.size(), 2u);  // at once
  // The task is reported where the tray was tapped, although its finished copy appears at E7.
  EXPECT_EQ(tasks->positions.back(), (Vector3{-3, 2, 0}));
  // The cup's drop made the first copy, so the tray's is the second.
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[1]->name, "Tray_B");
  EXPECT_EQ(copies[1]->transform()->parent(), trayEnd->transform());
  // Only the picture goes at once. The object itself lives on for about half a second with
  // Item::bCleaning up, and both end between the 0.4 s and 0.6 s checks.
  EXPECT_FALSE(RendererOf(tray)->enabled);
  Run(0.4f);
  EXPECT_NE(trayRef.get(), nullptr);
  EXPECT_TRUE(Item::bCleaning);
  Run(0.2f);
  EXPECT_EQ(trayRef.get(), nullptr);
  EXPECT_FALSE(Item::bCleaning);
}

TEST_F(ItemTest, ARotateItemTurnsOnceAndReportsAtTheEndOfItsTurn) {
  Item* picture = MakeItem("Picture1", ItemActionType::rotate, Anchor("A15", {1, 1, 0}));
  // The field and the transform are set to the same angle, so the turn really begins at -25.
  picture->startRotation = -25;
  picture->endRotation = 0.01f;
  picture->transform()->SetLocalAngle(-25);
  input.step();

  const double tapTime = engine::Time::time();
  Tap({1, 1, 0});
  EXPECT_TRUE(picture->bTaskCompleted);
  // The glow stays with the picture during the turn and is let go by its end.
  EXPECT_EQ(glow->ActiveItem.get(), picture->gameObject());
  Run(0.1f);
  // The task is already marked completed, so this tap must neither restart the turn nor add a
  // second report.
  Tap({1, 1, 0});  // during the turn
  Run(0.4f);
  ASSERT_EQ(tasks->positions.size(), 1u);
  EXPECT_NEAR(tasks->times[0] - tapTime, 0.25, 0.05);
  EXPECT_NEAR(picture->transform()->angle(), 0.01f, 1e-4f);
  EXPECT_FALSE(picture->enabled());
  EXPECT_EQ(glow->ActiveItem.get(), nullptr);
  Run(0.5f);
  EXPECT_FALSE(Item::bCleaning);
  EXPECT_EQ(tasks->positions.size(), 1u);
}

TEST_F(ItemTest, TheLastTaskRefusesInputAtOnce) {
  // One of two is done, so the next completed task is the last. These counters decide, not the
  // three open items in the scene.
  GameData::CompletedTasks = 1;
  GameData::TotalTasks = 2;
  Item* picture = MakeItem("Picture1", ItemActionType::rotate, Anchor("A15", {1, 1, 0}));
  Item* other = MakeItem("Picture2", ItemActionType::rotate, Anchor("A16", {-2, 1, 0}));
  Item* candle = MakeItem("Candle", ItemActionType::move, Anchor("A24", {-2, -2, 0}), Anchor("E8", {3, -2, 0})->transform());
  input.step();

  Tap({1, 1, 0});
  // The pause comes with the tap, before the turn has ended and reported. Without it the two
  // inputs below could still start another task in that gap.
  EXPECT_TRUE(RoomScene::bPause);
  EXPECT_TRUE(tasks->positions.empty());  // not counted yet
  Tap({-2, 1, 0});
  DragTo({-2, -2, 0}, {3, -2, 0});
  Run(0.6f);
  EXPECT_FALSE(other->bTaskCompleted);
  EXPECT_FALSE(candle->bTaskCompleted);
  EXPECT_EQ(candle->transform()->position(), (Vector3{-2, -2, 0}));
  // The pause does not stop the turn that raised it: the picture still finishes and gives the only
  // report.
  EXPECT_EQ(tasks->positions.size(), 1u);
  EXPECT_TRUE(picture->bTaskCompleted);
}

TEST_F(ItemTest, RunningOutOfTimeDuringADragSendsTheItemHome) {
  GameObject* end = Anchor("E1", {2, 1, 0});
  Item* item = MakeItem("Candle", ItemActionType::move, Anchor("A1", {-3, -1, 0}), end->transform());
  input.step();
  const Vector3 nudge{kNudge, 0, 0};
  input.press(sr_test::InputDriver::ToScreen({-3, -1, 0}));
  input.move(sr_test::InputDriver::ToScreen(Vector3{-3, -1, 0} + nudge));
  // Holds the item exactly over its free anchor, where a normal release would snap it.
  Hold(Vector3{-3, -1, 0} + nudge, Vector3{2, 1, 0} + nudge);
  EXPECT_TRUE(item->bDrag);
  GameData::bOutOfTime = true;
  // One step is enough to end the drag, with the pointer still down.
  input.step();
  EXPECT_FALSE(item->bDrag);
  input.release(sr_test::InputDriver::ToScreen(Vector3{2, 1, 0} + nudge));  // over the anchor: ignored
  Run(0.6f);
  EXPECT_EQ(item->transform()->position(), (Vector3{-3, -1, 0}));
  EXPECT_EQ(RendererOf(item)->sortingLayerName(), "Default");
  EXPECT_EQ(RendererOf(item)->sortingOrder, 1);
  EXPECT_EQ(end->transform()->childCount(), 0);
  EXPECT_TRUE(tasks->positions.empty());
  // Going home because time is up is not a wrong drop, so no error sounds.
  EXPECT_FALSE(ErrorSounded());
}

TEST_F(ItemTest, RubbishCountsOnlyInTheBinAndOnlyOnce) {
  Bin({6, -3, 0});
  Item* banana = MakeItem("BananaSkin", ItemActionType::dispose, Anchor("A3", {-2, -1, 0}));
  const engine::ObjectRef bananaRef(banana->gameObject());
  input.step();

  // 4 units from the bin: refused like a wrong drop, and the skin can be thrown again.
  DragTo({-2, -1, 0}, {2, -3, 0});  // away from the bin
  Run(0.6f);
  EXPECT_TRUE(ErrorSounded());
  EXPECT_EQ(banana->transform()->position(), (Vector3{-2, -1, 0}));

  DragTo({-2, -1, 0}, {5.2f, -3, 0});  // within the bin's reach
  EXPECT_FALSE(ErrorSounded());
  // Locked while it fades: a second throw must not count again.
  EXPECT_TRUE(banana->bTaskCompleted);
  EXPECT_FALSE(banana->gameObject()->GetComponent<engine::Collider2D>()->enabled);
  // Starts where the skin now lies. With its collider off nothing is picked up, so the count below
  // stays at 1.
  DragTo({5.2f, -3, 0}, {6, -3, 0});
  Run(1.0f);
  EXPECT_EQ(tasks->positions.size(), 1u);
  // The report carries the place of the drop, x = 5.2, and not the bin's 6.
  EXPECT_NEAR(tasks->positions[0].x, 5.2f, 1e-3f);
  EXPECT_EQ(bananaRef.get(), nullptr);
}

}  // namespace
}  // namespace items_test
