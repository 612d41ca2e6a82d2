// Transforms, parent changes and lookups by name, path and tag.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class HierarchyTest : public ::testing::Test {
 protected:
  World world;
};

TEST_F(HierarchyTest, WorldPositionComposesScaleRotationAndTranslation) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({10, 0, 1});
  parent->transform()->SetLocalAngle(90);
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("Child", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0.5f});
  ExpectNear(child->transform()->position(), {10, 2, 1.5f});
  EXPECT_NEAR(child->transform()->angle(), 90, 1e-4f);
  child->transform()->SetPosition({12, 0, 1});
  ExpectNear(child->transform()->localPosition(), {0, -1, 0});
}

TEST_F(HierarchyTest, ParentChangeKeepsWorldPlacement) {
  GameObject* a = GameObject::Create("A");
  a->transform()->SetLocalPosition({3, 4, 0});
  a->transform()->SetLocalScale({45, 45, 1});
  a->transform()->SetLocalAngle(-25);
  GameObject* anchor = GameObject::Create("Anchor");
  anchor->transform()->SetLocalPosition({-2, 1, 0});
  anchor->transform()->SetLocalScale({0.5f, 0.5f, 1});
  anchor->transform()->SetLocalAngle(30);
  a->transform()->SetParent(anchor->transform(), true);
  ExpectNear(a->transform()->position(), {3, 4, 0});
  EXPECT_NEAR(a->transform()->angle(), -25, 1e-3f);
  ExpectNear(a->transform()->lossyScale(), {45, 45, 1});
  EXPECT_EQ(world.roots().size(), 1u);
  a->transform()->SetParent(nullptr, false);  // without keepWorld the local values stay
  EXPECT_EQ(world.roots().size(), 2u);
  ExpectNear(a->transform()->lossyScale(), {90, 90, 1});
}

TEST_F(HierarchyTest, ParentingUnderOwnChildIsRefused) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a->transform());
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST_F(HierarchyTest, LookupsByIndexNamePathAndTag) {
  GameObject* bg = GameObject::Create("ImageBG");
  GameObject* room = GameObject::Create("Room3", bg->transform());
  GameObject* a1 = GameObject::Create("A1", room->transform());
  GameObject* e2 = GameObject::Create("E2", room->transform());
  a1->tag = "ANCHOR";
  e2->tag = "ANCHOR";
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* block = GameObject::Create("BlockAll", canvas->transform());

  EXPECT_EQ(room->transform()->GetChild(1), e2->transform());
  EXPECT_EQ(room->transform()->GetChild(2), nullptr);
  EXPECT_EQ(bg->transform()->Find("Room3/E2"), e2->transform());
  EXPECT_EQ(bg->transform()->Find("Room3/E9"), nullptr);
  EXPECT_EQ(GameObject::Find("ImageBG/Room3/A1"), a1);
  EXPECT_EQ(GameObject::Find("Canvas/BlockAll"), block);
  EXPECT_EQ(GameObject::Find("Room3/A1"), a1);    // a path may start below a root
  EXPECT_EQ(GameObject::Find("/Room3/A1"), nullptr);  // unless it is rooted
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("ANCHOR"), (std::vector<GameObject*>{a1, e2}));
  room->SetActive(false);
  EXPECT_EQ(GameObject::Find("A1"), nullptr);  // inactive objects are not found
  EXPECT_EQ(GameObject::FindAllByName("A1").size(), 1u);
}

TEST_F(HierarchyTest, SiblingOrderCanChange) {
  GameObject* p = GameObject::Create("P");
  GameObject* a = GameObject::Create("a", p->transform());
  GameObject* b = GameObject::Create("b", p->transform());
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(p->transform()->GetChild(0), b->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

}  // namespace

namespace {
struct Marker : Component {};
struct Special : Marker {};
}  // namespace

// Component answers are remembered per object; every addition and removal
// must show in the next answer, misses and base-class questions included.
TEST_F(HierarchyTest, ComponentLookupsFollowAdditionsAndRemovals) {
  GameObject* o = GameObject::Create("O");
  EXPECT_EQ(o->GetComponent<Marker>(), nullptr);  // a remembered miss...
  Special* special = o->AddComponent<Special>();
  EXPECT_EQ(o->GetComponent<Marker>(), special);  // ...is forgotten once one is added
  EXPECT_EQ(o->GetComponent<Special>(), special);
  Marker* plain = o->AddComponent<Marker>();
  EXPECT_EQ(o->GetComponent<Marker>(), special);  // still the first that fits

  GameObject::Destroy(special);  // outside a frame: at once
  EXPECT_EQ(o->GetComponent<Special>(), nullptr);
  EXPECT_EQ(o->GetComponent<Marker>(), plain);

  GameObject* other = GameObject::Create("Other");
  EXPECT_EQ(other->GetComponent<Marker>(), nullptr);  // answers belong to their own object
}

namespace {
// Interfaces beside the component base, as Drawable and the pointer
// handlers sit: their parts lie at an offset inside the object, a
// different one in each class.
struct Shown {
  virtual ~Shown() = default;
  int shade = 7;
};
struct Touched {
  virtual ~Touched() = default;
  int taps = 3;
};
struct Picture : Component, Shown {};
struct Knob : Component, Touched, Shown {
  double travel = 0;
};
}  // namespace

// A lookup by an interface finds the interface's own part in each class,
// and a class without it answers null, however often the pair is asked.
TEST_F(HierarchyTest, InterfaceLookupsFindTheirPartInEveryClass) {
  GameObject* o = GameObject::Create("O");
  Knob* knob = o->AddComponent<Knob>();
  Picture* picture = o->AddComponent<Picture>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(knob->As<Shown>(), static_cast<Shown*>(knob));
    EXPECT_EQ(picture->As<Shown>(), static_cast<Shown*>(picture));
    EXPECT_EQ(knob->As<Touched>(), static_cast<Touched*>(knob));
    EXPECT_EQ(picture->As<Touched>(), nullptr);
    EXPECT_EQ(std::as_const(*knob).As<Knob>(), knob);
  }
  EXPECT_EQ(o->GetComponent<Shown>()->shade, 7);
  EXPECT_EQ(o->GetComponent<Touched>()->taps, 3);
  std::vector<Shown*> shown;
  o->ForEachComponent<Shown>([&](Shown& s) { shown.push_back(&s); });
  EXPECT_EQ(shown, (std::vector<Shown*>{knob, picture}));
  EXPECT_EQ(o->GetComponents<Shown>(), shown);
}
