// Sprites and what a sprite renderer hands the backend: item geometry under
// scaled and turned parents, mirroring, the sprite factories and catalogue.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "support/TestSortingLayers.h"

using namespace engine;

namespace {

// Checks the draw item a SpriteRenderer produces from its sprite, its flags and its transform, and
// then the Sprite factories and the catalogue that feed it. Draw calls the renderer directly,
// without a camera or a sorted list, so the tests see the bare geometry. SetUp defines the sorting
// layers, which the test of the item's layer id relies on, and clears the log lines for the checks
// on warnings.
class SpriteRendererTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    sr_test::DefineSortingLayers();
    Debug::ClearLines();
  }

  static DrawItem Draw(const SpriteRenderer* r) {
    DrawList list;
    r->AppendDrawItems(list);
    // An expectation rather than an assertion, since a gtest assertion cannot be used in a
    // function that returns a value. The next line therefore has to cope with an empty list
    // itself.
    EXPECT_EQ(list.items.size(), 1u);
    return list.items.empty() ? DrawItem{} : list.items[0];
  }

  World world;
};

TEST_F(SpriteRendererTest, ItemFollowsParentScaleAndRotation) {
  // A canvas-like parent: scaled, turned a quarter, moved.
  GameObject* parent = GameObject::Create("Anchor");
  parent->transform()->SetLocalPosition({1, 1, 0});
  parent->transform()->SetLocalAngle(90);
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* item = GameObject::Create("Cup", parent->transform());
  // Scaled by the parent (1, 0) becomes (2, 0), the quarter turn makes it (0, 2), and the parent's
  // position brings it to (1, 3).
  item->transform()->SetLocalPosition({1, 0, 0});
  item->transform()->SetLocalAngle(15);
  item->transform()->SetLocalScale({0.5f, 3, 1});
  auto* r = item->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::FromArt("cup", Sprite::kItemUnits);
  r->color = {1, 1, 1, 0.5f};
  r->SetSortingLayerName("MOVE");
  r->sortingOrder = 10;

  const DrawItem d = Draw(r);
  EXPECT_EQ(d.kind, DrawItem::Kind::Image);
  EXPECT_EQ(d.art, "cup");
  EXPECT_NEAR(d.position.x, 1, 1e-5);
  EXPECT_NEAR(d.position.y, 3, 1e-5);
  // The sprite's side times the parent's scale times the item's own: 1.28 wide and 7.68 high.
  EXPECT_NEAR(d.size.x, 1.28f * 2 * 0.5f, 1e-5);
  EXPECT_NEAR(d.size.y, 1.28f * 2 * 3, 1e-5);
  // The angles add up: 90 from the parent and 15 of its own.
  EXPECT_NEAR(d.angle, 105, 1e-4);
  EXPECT_FALSE(d.flipX);
  EXPECT_EQ(d.color.a, 0.5f);
  EXPECT_EQ(d.sortingLayer, 1);
  EXPECT_EQ(d.order, 10);
}

TEST_F(SpriteRendererTest, NegativeScaleAndFlipMirrorAboutThePivot) {
  auto* r = GameObject::Create("Pointer")->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::FromArt("hand", 2, 1);
  // Off centre on both axes, so that mirroring has to move it: 0.25 becomes 0.75 across and 0
  // becomes 1 upwards. A centred pivot would hide a mistake.
  r->sprite.pivot = {0.25f, 0};

  struct Case { float scaleX, scaleY; bool flipX, flipY; bool wantX, wantY; };
  const Case cases[] = {
      {1, 1, false, false, false, false},
      {-1, 1, false, false, true, false},
      {-1, 1, true, false, false, false},  // two mirrors cancel
      {1, -2, false, false, false, true},
      {1, 1, true, true, true, true},
  };
  // On each axis the item is mirrored when exactly one of negative scale and flip flag is set.
  for (const Case& c : cases) {
    r->transform()->SetLocalScale({c.scaleX, c.scaleY, 1});
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    const DrawItem d = Draw(r);
    EXPECT_EQ(d.flipX, c.wantX) << c.scaleX << " " << c.flipX;
    EXPECT_EQ(d.flipY, c.wantY) << c.scaleY << " " << c.flipY;
    EXPECT_FLOAT_EQ(d.pivot.x, c.wantX ? 0.75f : 0.25f);
    EXPECT_FLOAT_EQ(d.pivot.y, c.wantY ? 1.0f : 0.0f);
    // The sign goes into the flip and the size stays positive: a scale of -2 on a height of 1
    // gives 2.
    EXPECT_FLOAT_EQ(d.size.x, 2 * std::fabs(c.scaleX));
    EXPECT_FLOAT_EQ(d.size.y, std::fabs(c.scaleY));
  }
}

TEST_F(SpriteRendererTest, RenderLayerIsTheObjectLayer) {
  auto* r = GameObject::Create("HLP_Pillow_B")->AddComponent<SpriteRenderer>();
  // HINT also names a sorting layer, so mixing up the two kinds of layer would show in the last
  // check.
  r->SetRenderLayer("HINT");
  EXPECT_EQ(r->gameObject()->layer, Layers::NameToLayer("HINT"));
  EXPECT_EQ(r->renderLayer(), "HINT");
  EXPECT_EQ(r->sortingLayerName(), "Default") << "the render layer does not move it in the stack";
}

TEST_F(SpriteRendererTest, SpriteFactories) {
  // 40 pixels make one unit: 80 x 120 becomes 2 x 3, with the pivot in the centre by default.
  const Sprite icon = Sprite::FromPixels("promo:icon", 80, 120);
  EXPECT_EQ(icon.art, "promo:icon");
  EXPECT_EQ(icon.size, (Vector2{2, 3}));
  EXPECT_EQ(icon.pivot, (Vector2{0.5f, 0.5f}));

  // One side of zero is enough to make the sprite invalid.
  EXPECT_FALSE(Sprite::FromPixels("broken", 0, 10).valid());
  EXPECT_TRUE(Debug::Contains("has no pixels", LogLevel::Warning));

  // Unlike a picture without pixels, a bad size given for art is replaced by 1 x 1, so the sprite
  // can still be drawn.
  const Sprite bad = Sprite::FromArt("stain", -3);
  EXPECT_EQ(bad.size, (Vector2{1, 1}));
  EXPECT_TRUE(Debug::Contains("bad size for stain", LogLevel::Warning));

  DrawList list;
  GameObject::Create("Empty")->AddComponent<SpriteRenderer>()->AppendDrawItems(list);
  EXPECT_TRUE(list.items.empty()) << "no sprite, nothing drawn";
}

TEST_F(SpriteRendererTest, CatalogueByResourcePath) {
  // The catalogue is shared by the whole process, so it is emptied before the test and again at
  // its end.
  SpriteCatalog::Clear();
  SpriteCatalog::Register("BGCompressed/Room3", Sprite::FromArt("room3", 25.6f, 14.4f));
  EXPECT_TRUE(SpriteCatalog::Contains("BGCompressed/Room3"));
  EXPECT_EQ(SpriteCatalog::Load("BGCompressed/Room3").art, "room3");

  // A missing path yields an invalid sprite and a warning, so a caller has to check valid() before
  // relying on the result.
  EXPECT_FALSE(SpriteCatalog::Load("BGCompressed/Room9").valid());
  EXPECT_TRUE(Debug::Contains("no sprite at BGCompressed/Room9", LogLevel::Warning));
  SpriteCatalog::Clear();
  EXPECT_FALSE(SpriteCatalog::Contains("BGCompressed/Room3"));
}

}  // namespace
