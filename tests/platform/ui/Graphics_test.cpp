// What UI graphics hand the renderer: placement in world units, the canvas's
// sort key, group opacity, masks, fills and aspect, a button's pressed look.
#include <gtest/gtest.h>

#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "support/EngineWorld.h"
#include "support/InputDriver.h"
#include "support/UiTestScene.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;

namespace {

// The canvas is 720 units tall and is shown 10 world units tall, so one canvas unit is 10/720 of a
// world unit: 72 units make 1 world unit, 100 make about 1.389.
constexpr float kUnit = 10.0f / 720.0f;

// Members are built in declaration order, so the engine world exists before MakeCanvas creates an
// object in it. Swapping the two would build the canvas before its world.
class GraphicsTest : public ::testing::Test {
 protected:
  // The result points into the caller's list, so the list must be a named object that outlives it;
  // a draw list built inside the call's argument would leave the pointer dangling. It gives the
  // first match in draw order, or null, which callers assert against before reading.
  const DrawItem* Find(const DrawList& list, DrawItem::Kind kind) {
    for (const DrawItem& item : list.items)
      if (item.kind == kind) return &item;
    return nullptr;
  }
  sr_test::EngineWorld engineWorld;
  GameObject* canvas = MakeCanvas();
};

TEST_F(GraphicsTest, ImageDrawsInWorldUnitsAtItsCanvasSortKey) {
  auto* c = canvas->GetComponent<Canvas>();
  c->SetSortingLayerName("PopUp");
  c->sortingOrder = 3;
  // Both position and size scale by 10/720: the offset (72, -36) becomes (1, -0.5) and the size
  // 144 x 72 becomes 2 x 1.
  Image* image = MakeImage(canvas, "Badge", {72, -36}, {144, 72});
  image->sprite = Sprite::FromArt("badge", 1);
  image->color = {1, 0, 0, 0.8f};
  image->transform()->SetLocalScale({-1, 1, 1});  // mirrored like a flipped menu background
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;

  const DrawList list = RenderSystem::BuildDrawList(engineWorld.world);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  EXPECT_EQ(item.art, "badge");
  EXPECT_NEAR(item.position.x, 1, 1e-4f);
  EXPECT_NEAR(item.position.y, -0.5f, 1e-4f);
  EXPECT_NEAR(item.size.x, 2, 1e-4f);
  EXPECT_NEAR(item.size.y, 1, 1e-4f);
  // The negative x scale arrives as a flag, while the size checked above stays positive.
  EXPECT_TRUE(item.flipX);
  EXPECT_EQ(item.sortingLayer, SortingLayers::NameToID("PopUp"));
  EXPECT_EQ(item.order, 3);
  // The image's own alpha times the group's: 0.8 x 0.5 = 0.4. The group fades alpha and leaves red
  // as it was.
  EXPECT_NEAR(item.color.a, 0.4f, 1e-5f);
  EXPECT_EQ(item.color.r, 1);
}

// Graphics under one group share its opacity within a build; a fade between
// frames must show in the next build, at every level of nested groups.
TEST_F(GraphicsTest, NestedGroupOpacityFollowsEachChangeBetweenBuilds) {
  auto* outer = canvas->AddComponent<CanvasGroup>();
  GameObject* panel = MakeImage(canvas, "Panel", {0, 0}, {100, 100})->gameObject();
  auto* inner = panel->AddComponent<CanvasGroup>();
  MakeImage(panel, "A", {0, 0}, {10, 10});
  MakeImage(panel, "B", {20, 0}, {10, 10});
  // Each call builds a new draw list, so an opacity kept from the previous build would show up
  // here as a stale alpha.
  const auto alphas = [&] {
    std::vector<float> out;
    for (const DrawItem& item : RenderSystem::BuildDrawList(engineWorld.world).items) out.push_back(item.color.a);
    return out;
  };
  struct Step {
    float outer, inner, expected;  // the panel and its two images all sit under both groups
  };
  // The third step proves that a group's alpha is limited to 1 before it is multiplied: 0.5 x 2
  // would give 1, but 0.5 is expected.
  for (const Step& step : {Step{1, 0.5f, 0.5f}, Step{0.5f, 0.5f, 0.25f}, Step{0.5f, 2, 0.5f}, Step{0, 1, 0}}) {
    outer->alpha = step.outer;
    inner->alpha = step.inner;
    const std::vector<float> got = alphas();
    // Three items are required in the last step too, where opacity is 0: fully transparent
    // graphics stay in the list.
    ASSERT_EQ(got.size(), 3u);
    for (float a : got) EXPECT_NEAR(a, step.expected, 1e-5f) << "outer " << step.outer << ", inner " << step.inner;
  }
  // The last step left the outer group at 0, so the product is 0 x 1 = 0 although the panel's own
  // group is opaque.
  EXPECT_NEAR(CanvasGroup::AlphaAt(panel), 0, 1e-6f);  // asked between builds: worked out afresh
}

TEST_F(GraphicsTest, ImageWithoutSpriteIsASolidRectAndFillIsClamped) {
  Image* bar = MakeImage(canvas, "ProgressBar", {}, {100, 10});
  bar->fillMethod = FillMethod::Horizontal;
  // This literal rounds to the next float above 1, the kind of overshoot that summed progress can
  // produce. The check below is exact, so it passes just when the value is brought back to 1.
  bar->fillAmount = 1.0000001f;
  const DrawList list = RenderSystem::BuildDrawList(engineWorld.world);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].kind, DrawItem::Kind::SolidRect);
  EXPECT_EQ(list.items[0].fill, FillMethod::Horizontal);
  EXPECT_EQ(list.items[0].fillAmount, 1.0f);
}

TEST_F(GraphicsTest, PreserveAspectCentresTheLargestFittingBox) {
  Image* icon = MakeImage(canvas, "Icon", {}, {300, 100});
  // The sprite is twice as wide as it is tall. In a 300 x 100 box the height is the limit: full
  // width would need 150 of height, so the result is 200 x 100.
  icon->sprite = Sprite::FromArt("icon", 2, 1);
  icon->preserveAspect = true;
  const DrawList list = RenderSystem::BuildDrawList(engineWorld.world);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_NEAR(list.items[0].size.x, 200 * kUnit, 1e-4f);
  EXPECT_NEAR(list.items[0].size.y, 100 * kUnit, 1e-4f);
  // The 100 units of width left over are split evenly, 50 on each side, so the centre does not
  // move.
  EXPECT_NEAR(list.items[0].position.x, 0, 1e-4f);
}

TEST_F(GraphicsTest, MaskClipsWhatIsBelowItButNotItself) {
  Image* slot = MakeImage(canvas, "Tool01Mask", {}, {144, 144});
  auto* mask = slot->gameObject()->AddComponent<Mask>();
  Text* label = slot->gameObject()->AddComponent<Text>();  // text on the mask itself: not clipped
  label->text = "Duster";
  // The tool spans x 150 to 250 while the mask spans -72 to 72, so none of it lies inside. It is
  // still expected in the list, carrying a clip rect.
  MakeImage(slot->gameObject(), "Tool", {200, 0}, {100, 100});

  DrawList list = RenderSystem::BuildDrawList(engineWorld.world);
  // The indices below depend on draw order: the slot's image, the text on the same object, then
  // the child. Asserting the count first keeps them in range.
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_FALSE(list.items[0].clip.has_value());
  EXPECT_FALSE(list.items[1].clip.has_value());
  ASSERT_TRUE(list.items[2].clip.has_value());
  // The clip is in world units: half of 144 is 72, which is 1 world unit either side of the
  // centre.
  EXPECT_NEAR(list.items[2].clip->xMin, -1, 1e-4f);
  EXPECT_NEAR(list.items[2].clip->xMax, 1, 1e-4f);
  mask->enabled = false;  // a tool flying home shows outside its slot
  list = RenderSystem::BuildDrawList(engineWorld.world);
  EXPECT_FALSE(list.items[2].clip.has_value());
}

TEST_F(GraphicsTest, TextCarriesItsSizeInWorldUnits) {
  GameObject* o = MakeImage(canvas, "Count", {}, {200, 60})->gameObject();
  Text* text = o->AddComponent<Text>();
  text->text = "24";
  text->fontSize = 36;
  text->alignment = TextAlign::MiddleCenter;
  const DrawList list = RenderSystem::BuildDrawList(engineWorld.world);
  // The object holds an Image as well as the Text, so the list also has the image's item and the
  // text must be looked up by kind.
  const DrawItem* item = Find(list, DrawItem::Kind::Text);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text, "24");
  // 36 canvas units x 10/720 = 0.5 world units.
  EXPECT_NEAR(item->fontSize, 0.5f, 1e-5f);
  EXPECT_EQ(item->align, TextAlign::MiddleCenter);
}

TEST_F(GraphicsTest, ButtonTintsWhilePressedAndWhenNotPressable) {
  sr_test::InputDriver input(engineWorld.world);
  Image* face = MakeImage(canvas, "btnPause", {}, {100, 100});
  auto* button = face->gameObject()->AddComponent<Button>();
  input.step();
  // This is the centre of the 1280 x 720 screen, where the button lies.
  input.press({640, 360});
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(face->tint(), button->pressedColor);
  input.release({640, 360});
  EXPECT_EQ(face->tint(), button->normalColor);
  button->interactable = false;
  // A frame runs between switching the button off and reading the tint, so the new state has been
  // through an update.
  input.step();
  EXPECT_EQ(face->tint(), button->disabledColor);
  const DrawList list = RenderSystem::BuildDrawList(engineWorld.world);
  const DrawItem* item = Find(list, DrawItem::Kind::SolidRect);
  ASSERT_NE(item, nullptr);
  // Neither the image nor a group adds fading here, so the drawn alpha is that of the disabled
  // tint alone.
  EXPECT_NEAR(item->color.a, button->disabledColor.a, 1e-5f);
}

}  // namespace
