// Collider shapes under transforms, overlap queries by layer and in a stable
// order, and the colliders a query must never report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Checks box and circle colliders under moved, turned and scaled transforms, then the Physics2D
// queries that gather them from the scene. Box builds an object with a box collider at a world
// position, and Names turns the hits into object names so that a test can compare both content and
// order. A query passes a layer mask, or leaves it out to take the default. The last test needs a
// whole frame: a behaviour destroys an object and queries in the same Update, and the test reads
// the result after the step.
class PhysicsTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
  }

  static GameObject* Box(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    // Sets the world position, after parenting: with a parent at x 10 scaled by 2, a box placed at
    // {10, 0} sits on its parent. Read as a local position, the same value would put it at x 30.
    o->transform()->SetPosition(at);
    // The size is in local units, before the scale of the object and its parents.
    o->AddComponent<BoxCollider2D>()->size = size;
    return o;
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> out;
    for (const Collider2D* c : hits) out.push_back(c->gameObject()->name);
    return out;
  }
  World world;
};

TEST_F(PhysicsTest, BoxIsOrientedWithItsObject) {
  // A 4 x 1 box turned 90 degrees and scaled by 2 under its parent: 2 wide, 8 tall in the world.
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalScale({2, 2, 1});
  parent->transform()->SetPosition({10, 0, 0});
  GameObject* box = Box("Box", {10, 0}, {4, 1}, parent->transform());
  // Scaled by 2 the box is 8 x 2, and the quarter turn swaps the sides. Around the centre (10, 0)
  // it then covers x 9 to 11 and y -4 to 4; unturned it would reach x 14.
  box->transform()->SetLocalAngle(90);
  auto* collider = box->GetComponent<BoxCollider2D>();
  struct Case {
    Vector2 point;
    bool inside;
  } cases[] = {
      {{10, 3.9f}, true},    // along the turned long side
      {{10.9f, -3.9f}, true},
      {{10, 4.1f}, false},   // past the end
      {{11.2f, 0}, false},   // inside the unturned box's reach, outside the turned one
      {{13, 0}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(collider->OverlapPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
  // The side lies at x 11, so a centre at 11.5 is 0.5 away: radius 0.6 reaches it and 0.4 does
  // not.
  EXPECT_TRUE(collider->OverlapCircle({11.5f, 0}, 0.6f));   // reaches the side
  EXPECT_FALSE(collider->OverlapCircle({11.5f, 0}, 0.4f));
  // The circle touches no edge, as the nearest is 1 away, so a centre inside the box has to count
  // as a hit by itself.
  EXPECT_TRUE(collider->OverlapCircle({10, 0}, 0.01f));     // centre well inside
}

TEST_F(PhysicsTest, BoxScaledToNothingHoldsNothing) {
  GameObject* box = Box("Flat", {0, 0}, {1, 1});
  // With no width there is no way back from world to local x, so even the point at the box's own
  // centre is refused.
  box->transform()->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(box->GetComponent<BoxCollider2D>()->OverlapPoint({0, 0}));
}

TEST_F(PhysicsTest, CircleRadiusFollowsTheLargerScaleAndOffset) {
  GameObject* o = GameObject::Create("Ball");
  // The larger scale, 3, gives a world radius of 3; the smaller would give 0.5. With the centre at
  // (3, 0) the top is at y 3, between the two points tested below.
  o->transform()->SetLocalScale({3, 0.5f, 1});
  auto* circle = o->AddComponent<CircleCollider2D>();
  circle->radius = 1;
  circle->offset = {1, 0};  // local: 3 world units right once scaled
  EXPECT_TRUE(circle->OverlapPoint({3, 2.9f}));
  EXPECT_FALSE(circle->OverlapPoint({3, 3.1f}));
  // The circle's right edge is at x 6. A centre at 6.5 with radius 0.5 just touches it, and
  // touching counts; at 6.6 a gap of 0.1 is left.
  EXPECT_TRUE(circle->OverlapCircle({6.5f, 0}, 0.5f));
  EXPECT_FALSE(circle->OverlapCircle({6.6f, 0}, 0.5f));
}

TEST_F(PhysicsTest, OverlapCircleAllFiltersByLayerInHierarchyOrder) {
  // Define returns the index that goes into an object's layer, while queries take the mask that
  // GetMask builds from names. The layers have to be defined before GetMask is asked for them.
  const int tool = Layers::Define("Tool1Interact");
  const int trash = Layers::Define("Trash");
  GameObject* first = Box("First", {0, 0}, {1, 1});
  GameObject* second = Box("Second", {0.3f, 0}, {1, 1});
  // Made last but a child of the first root: it comes before Second.
  GameObject* child = Box("Child", {0, 0.3f}, {1, 1}, first->transform());
  GameObject* bin = Box("Bin", {0, 0}, {1, 1});
  GameObject* far = Box("Far", {5, 0}, {1, 1});
  // Far shares the tool layer, so its absence from the results below is due to distance alone: its
  // box starts at x 4.5 and the circle ends at 0.5.
  for (GameObject* o : {first, second, child, far}) o->layer = tool;
  bin->layer = trash;

  const int toolMask = LayerMask::GetMask("Tool1Interact");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.5f, toolMask)),
            (std::vector<std::string>{"First", "Child", "Second"}));
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.5f, LayerMask::GetMask("Trash"))),
            (std::vector<std::string>{"Bin"}));
  // Two names join into one mask: First, Child, Second and Bin make four.
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.5f, LayerMask::GetMask("Tool1Interact", "Trash")).size(), 4u);
  // The single-point query returns one collider, or null when the mask leaves none.
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, toolMask), far->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, LayerMask::GetMask("Trash")), nullptr);
}

TEST_F(PhysicsTest, UnknownLayerNameWarnsAndMasksNothing) {
  Box("Thing", {0, 0}, {1, 1});
  const int mask = LayerMask::GetMask("NoSuchLayer");
  // Zero has to mean no layer rather than every layer. Thing lies right under the query, so the
  // empty result comes from the mask.
  EXPECT_EQ(mask, 0);
  EXPECT_TRUE(Debug::Contains("NoSuchLayer", LogLevel::Warning));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1, mask).empty());
}

TEST_F(PhysicsTest, BadRadiusWarnsAndFindsNothing) {
  Box("Thing", {0, 0}, {1, 1});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
  EXPECT_TRUE(Debug::Contains("OverlapCircleAll", LogLevel::Warning));
}

// Destroys its victim in Update and queries at once, within the frame.
class DestroyThenQuery : public Behaviour {
 public:
  GameObject* victim = nullptr;
  // Filled during Update and read after the step, so the pointers must belong to objects that
  // outlive the frame.
  std::vector<Collider2D*> seen;
  void Update() override {
    // The object stays in the scene until the frame ends, so the query on the next line has to
    // skip it by its destroyed state.
    GameObject::Destroy(victim);
    seen = Physics2D::OverlapCircleAll({0, 0}, 1);
  }
};

TEST_F(PhysicsTest, SwitchedOffInactiveAndDestroyedCollidersNeverHit) {
  GameObject* off = Box("Off", {0, 0}, {1, 1});
  off->GetComponent<Collider2D>()->enabled = false;
  GameObject* parent = GameObject::Create("HiddenParent");
  Box("UnderInactive", {0, 0}, {1, 1}, parent->transform());
  // The child is inactive through its parent, with no switch of its own touched.
  parent->SetActive(false);
  GameObject* doomed = Box("Doomed", {0, 0}, {1, 1});
  GameObject* live = Box("Live", {0, 0}, {1, 1});
  auto* probe = GameObject::Create("Probe")->AddComponent<DestroyThenQuery>();
  // Must be set before the step, whose Update destroys it.
  probe->victim = doomed;
  world.Step(1.0f / 60);
  // Stops the test here on a wrong count, as the next line indexes the first hit.
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0]->gameObject(), live);
  // Asks again after the frame through the point query, which must leave out the same colliders.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"Live"}));
}

}  // namespace
