// Collecting a frame's draw list: the drawing stack, what is left out,
// hierarchy order, clips and the camera's view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "support/TestSortingLayers.h"

using namespace engine;

namespace {

// Builds small scenes and checks the draw list that RenderSystem::BuildDrawList makes of them.
// Sprite creates an object whose art carries its name, and Arts reads those names back in drawing
// order, so a test can compare whole lists. FixedClip plays a mask with a set rectangle. The list
// is a snapshot: after a change to the scene a test has to build it again. Sorting layers are kept
// in one shared table, which has to be filled before a renderer is given a layer name.
class FixedClip : public ClipProvider {
 public:
  explicit FixedClip(WorldRect r) : rect(r) {}
  WorldRect rect;
  [[nodiscard]] WorldRect ClipRect() const override { return rect; }
};

class DrawListTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    // Without the layers, SetSortingLayerName would warn and fall back to Default, and the sorting
    // tests would compare nothing but hierarchy order.
    sr_test::DefineSortingLayers();
    Debug::ClearLines();
  }

  // A sprite renderer whose art names the object, so the list reads back.
  static SpriteRenderer* Sprite(const std::string& name, Transform* parent = nullptr, const std::string& layer = "Default",
                                int order = 0) {
    GameObject* o = GameObject::Create(name, parent);
    auto* r = o->AddComponent<SpriteRenderer>();
    // Qualified because inside this class the plain name means the helper itself.
    r->sprite = engine::Sprite::FromArt(name, 1);
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    return r;
  }
  static std::vector<std::string> Arts(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& item : list.items) out.push_back(item.art);
    return out;
  }

  World world;
};

TEST_F(DrawListTest, StackSortsByLayerThenOrderThenHierarchy) {
  // The sprites are made out of drawing order on purpose, so creation order cannot yield the
  // expected list.
  Sprite("popup", nullptr, "PopUp");
  Sprite("dragged", nullptr, "MOVE");
  SpriteRenderer* room = Sprite("room");
  // Ties with room on layer and order, so the hierarchy decides: the parent is drawn first and the
  // child over it.
  Sprite("cup", room->transform());
  Sprite("front", nullptr, "Default", 5);
  Sprite("hint", nullptr, "HINT");
  Sprite("burst", nullptr, "TOOL");
  Sprite("tutorial", nullptr, "UI");
  Sprite("blocker", nullptr, "Blocker");
  Sprite("ad", nullptr, "Overlay");
  // Made last but drawn first: within Default, order -1 comes before 0 and 5. The layer is
  // compared before the order, so front with its 5 still lies under dragged.
  Sprite("back", nullptr, "Default", -1);
  const DrawList list = RenderSystem::BuildDrawList(world);
  EXPECT_EQ(Arts(list), (std::vector<std::string>{"back", "room", "cup", "front", "dragged", "hint", "burst",
                                                   "tutorial", "blocker", "popup", "ad"}));
}

TEST_F(DrawListTest, HierarchyOrderFollowsTheWalkAndSiblingIndex) {
  SpriteRenderer* a = Sprite("a");
  Sprite("a1", a->transform());
  SpriteRenderer* a2 = Sprite("a2", a->transform());
  Sprite("b");
  // Moves a2 ahead of a1, though a1 was made first.
  a2->transform()->SetSiblingIndex(0);
  const DrawList list = RenderSystem::BuildDrawList(world);
  EXPECT_EQ(Arts(list), (std::vector<std::string>{"a", "a2", "a1", "b"}));
  // The numbers must rise strictly; two equal ones would leave the order of overlapping sprites
  // undecided.
  for (size_t i = 1; i < list.items.size(); ++i) EXPECT_LT(list.items[i - 1].hierarchy, list.items[i].hierarchy);
}

TEST_F(DrawListTest, LeavesOutWhatShouldNotShow) {
  Sprite("shown");
  Sprite("disabled")->enabled = false;
  Sprite("inactive")->gameObject()->SetActive(false);
  SpriteRenderer* parent = Sprite("hiddenParent");
  parent->gameObject()->SetActive(false);
  // An inactive object hides everything below it, whatever the child's own state.
  Sprite("childOfHidden", parent->transform());
  SpriteRenderer* disabledParent = Sprite("disabledParent");
  // Switching off a renderer hides its own picture only, so the child is still expected in the
  // list.
  disabledParent->enabled = false;
  Sprite("childOfDisabled", disabledParent->transform());
  Sprite("noArt")->sprite = {};
  {
    // Destroyed during a frame: still in the scene until the frame ends.
    BuildScope build;
    GameObject::Destroy(Sprite("destroyed")->gameObject());
    // Checked inside the scope, while the destroyed object is still there to be left out.
    EXPECT_EQ(Arts(RenderSystem::BuildDrawList(world)), (std::vector<std::string>{"shown", "childOfDisabled"}));
  }
}

TEST_F(DrawListTest, ClipsComeFromEnabledProvidersAboveAndIntersect) {
  SpriteRenderer* mask = Sprite("mask");
  auto* outer = mask->gameObject()->AddComponent<FixedClip>(WorldRect{0, 0, 4, 4});
  SpriteRenderer* inside = Sprite("inside", mask->transform());
  // The rectangle is xMin, yMin, xMax, yMax. Meeting the outer one, it gives nested the larger
  // minimums and smaller maximums: x from max(0, 2) = 2 to min(4, 6) = 4, y from max(0, 1) = 1 to
  // min(4, 3) = 3.
  inside->gameObject()->AddComponent<FixedClip>(WorldRect{2, 1, 6, 3});
  Sprite("nested", inside->transform());
  Sprite("outside");

  DrawList list = RenderSystem::BuildDrawList(world);
  ASSERT_EQ(Arts(list), (std::vector<std::string>{"mask", "inside", "nested", "outside"}));
  EXPECT_FALSE(list.items[0].clip) << "a mask does not clip its own picture";
  // Asserted rather than expected, because the next line reads through the clip.
  ASSERT_TRUE(list.items[1].clip);
  EXPECT_EQ(list.items[1].clip->xMax, 4);
  ASSERT_TRUE(list.items[2].clip);
  EXPECT_EQ(list.items[2].clip->xMin, 2);
  EXPECT_EQ(list.items[2].clip->yMin, 1);
  EXPECT_EQ(list.items[2].clip->xMax, 4);
  EXPECT_EQ(list.items[2].clip->yMax, 3);
  EXPECT_FALSE(list.items[3].clip);

  // A tool leaving its slot switches the slot's mask off.
  outer->enabled = false;
  list = RenderSystem::BuildDrawList(world);
  // No clip is left here although the object carries a provider itself: a provider acts on what is
  // below it, not on its own object.
  EXPECT_FALSE(list.items[1].clip);
  // Nested is now cut by the inner rectangle alone, so its right edge moves from 4 to 6.
  EXPECT_EQ(list.items[2].clip->xMax, 6);
}

TEST_F(DrawListTest, ViewAndClearColourComeFromTheMainCamera) {
  GameObject* other = GameObject::Create("Other");
  // Made first and left untagged, so it would win if the tag did not count.
  other->AddComponent<Camera>()->backgroundColor = {1, 0, 0, 1};
  GameObject* main = GameObject::Create("Main");
  main->tag = "MainCamera";
  auto* cam = main->AddComponent<Camera>();
  cam->backgroundColor = {0, 0, 1, 1};
  cam->viewHeight = 12;
  main->transform()->SetPosition({3, -2, -10});

  DrawList list = RenderSystem::BuildDrawList(world);
  // The view keeps the camera's x and y; its z of -10 plays no part.
  EXPECT_EQ(list.cameraPosition, (Vector2{3, -2}));
  EXPECT_EQ(list.viewHeight, 12);
  EXPECT_EQ(list.clearColor, (Color{0, 0, 1, 1}));

  main->SetActive(false);
  EXPECT_EQ(Camera::main(), other->GetComponent<Camera>()) << "an untagged camera stands in";
  list = RenderSystem::BuildDrawList(world);
  EXPECT_EQ(list.clearColor, (Color{1, 0, 0, 1}));
}

TEST(SortingLayersTest, AStackFillsBackToFrontAndUnknownsFallBack) {
  sr_test::DefineSortingLayers();
  sr_test::DefineSortingLayers();  // again: nothing moves
  const std::vector<std::string> back_to_front(std::begin(sr_test::kTestSortingLayers),
                                               std::end(sr_test::kTestSortingLayers));
  EXPECT_EQ(SortingLayers::Names(), back_to_front);
  // Ids run from 0 without gaps, back to front, so a layer's id is also its place in the stack.
  for (int id = 0; id < SortingLayers::Count(); ++id) EXPECT_EQ(SortingLayers::NameToID(SortingLayers::IDToName(id)), id);
  EXPECT_EQ(SortingLayers::NameToID("Nope"), -1);
  EXPECT_EQ(SortingLayers::IDToName(99), "");
  // A new name goes on top of the stack and takes the next id. It stays in the shared table, so
  // the comparison of all names has to come before it.
  const int front = SortingLayers::Define("TestFront");
  EXPECT_EQ(front, SortingLayers::Count() - 1);
  EXPECT_GT(front, SortingLayers::NameToID("Overlay"));
  // Defining a known name returns the id it already has.
  EXPECT_EQ(SortingLayers::Define("HINT"), 2);

  const sr_test::LogCapture logCapture;
  World world;
  auto* r = GameObject::Create("x")->AddComponent<SpriteRenderer>();
  // Starts from a layer other than Default, so the fallback below shows as a real change: keeping
  // the old layer would still read TOOL.
  r->SetSortingLayerName("TOOL");
  EXPECT_EQ(r->sortingLayerName(), "TOOL");
  r->SetSortingLayerName("Nope");
  EXPECT_EQ(r->sortingLayerName(), "Default");
  EXPECT_TRUE(Debug::Contains("no sorting layer Nope", LogLevel::Warning));
}

}  // namespace
