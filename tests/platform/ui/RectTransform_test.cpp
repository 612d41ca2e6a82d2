// Rect layout: anchors, pivot and stretch against the parent rect, offsets,
// the canvas in front of the camera, and direct moves of UI objects.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "support/EngineWorld.h"
#include "support/UiTestScene.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeRect;

namespace {

constexpr float kUnit = 10.0f / 720.0f;  // world units per canvas unit with the usual camera

void ExpectNear(Vector2 a, Vector2 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

class RectTransformTest : public ::testing::Test {
 protected:
  sr_test::EngineWorld engineWorld;
  GameObject* canvas = MakeCanvas();
};

TEST_F(RectTransformTest, AnchorsPivotAndStretchAgainstTheCanvas) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 local;  // expected localPosition in canvas units (canvas pivot at its centre)
    Vector2 size;   // expected rect size
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {10, -20}, {100, 50}},
      {"top-left", {0, 1}, {0, 1}, {0, 1}, {30, -40}, {200, 100}, {-640 + 30, 360 - 40}, {200, 100}},
      {"bottom-right pivot centre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-50, 50}, {100, 100}, {590, -310}, {100, 100}},
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1280, 720}},
      {"inset stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-100, -40}, {10, 0}, {1180, 680}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 360}, {1280, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = MakeRect(canvas, c.name, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    ExpectNear(rt->transform()->localPosition().xy(), c.local);
    ExpectNear(rt->rect().size(), c.size);
    ExpectNear(rt->anchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAndKeepTheOtherSide) {
  RectTransform* rt = MakeRect(canvas, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rt->SetOffsetMin({20, 10});   // left edge 20 in, bottom 10 up
  rt->SetOffsetMax({-40, -30}); // right edge 40 in, top 30 down
  ExpectNear(rt->sizeDelta(), {-60, -40});
  ExpectNear(rt->anchoredPosition(), {-10, -10});
  ExpectNear(rt->offsetMin(), {20, 10});
  ExpectNear(rt->offsetMax(), {-40, -30});
  const auto corners = rt->GetWorldCorners();
  ExpectNear(corners[0].xy(), Vector2{-640 + 20, -360 + 10} * kUnit);
  ExpectNear(corners[2].xy(), Vector2{640 - 40, 360 - 30} * kUnit);
  rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
  EXPECT_NEAR(rt->rect().width, 300, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowAParentRectThatChanges) {
  RectTransform* panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  RectTransform* corner = MakeRect(panel->gameObject(), "Corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
  RectTransform* fill = MakeRect(panel->gameObject(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  ExpectNear(corner->transform()->localPosition().xy(), {200, 100});
  panel->SetSizeDelta({600, 300});
  ExpectNear(corner->transform()->localPosition().xy(), {300, 150});
  ExpectNear(fill->rect().size(), {600, 300});
  // The pivot stays on the anchor, so the rect now spreads up and right of
  // the canvas centre, and the corner child goes with it.
  panel->SetPivot({0, 0});
  ExpectNear(panel->transform()->localPosition().xy(), {0, 0});
  ExpectNear(corner->transform()->localPosition().xy(), {600, 300});
  ExpectNear(panel->GetWorldCorners()[2].xy(), Vector2{600, 300} * kUnit);
}

TEST_F(RectTransformTest, CanvasSitsInFrontOfTheCameraAtSevenHundredTwentyUnits) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({3, -2, -100});
  Screen::SetSize(1600, 720);  // a wider screen: the canvas is wider, not taller
  RectTransform* topRight = MakeRect(canvas, "TopRight", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(canvas->GetComponent<Canvas>()->size().x, 1600, 1e-3f);
  const Vector3 world = topRight->transform()->position();
  EXPECT_NEAR(world.x, 3 + 800 * kUnit, 1e-3f);
  EXPECT_NEAR(world.y, -2 + 5, 1e-3f);
  EXPECT_NEAR(world.z, 0, 1e-3f);
  EXPECT_NEAR(canvas->transform()->lossyScale().x, kUnit, 1e-6f);
  Screen::SetSize(1280, 720);
  engineWorld.world.Step(1.0f / 60);  // the layout pass follows the screen
  EXPECT_NEAR(topRight->transform()->position().x, 3 + 640 * kUnit, 1e-3f);
}

TEST_F(RectTransformTest, DirectMovesAreAdoptedAsTheAnchoredPosition) {
  RectTransform* slot = MakeRect(canvas, "Slot", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {80, 80});
  RectTransform* tool = MakeRect(slot->gameObject(), "Tool", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
  RectTransform* active = MakeRect(canvas, "ActiveTool", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {10, 10});

  // A drag sets the world position: it stays there through the layout pass.
  const Vector3 dropped{1.5f, 0.5f, 0};
  tool->transform()->SetPosition(dropped);
  engineWorld.world.Step(1.0f / 60);
  ExpectNear(tool->transform()->position().xy(), dropped.xy());
  ExpectNear(tool->anchoredPosition(), (dropped.xy() - slot->transform()->position().xy()) * (1 / kUnit), 0.05f);

  // Re-parenting that keeps the world position keeps it through layout too.
  tool->transform()->SetParent(active->transform(), true);
  engineWorld.world.Step(1.0f / 60);
  ExpectNear(tool->transform()->position().xy(), dropped.xy());

  // Back home, the anchored position puts it in the slot's centre again.
  tool->transform()->SetParent(slot->transform(), true);
  tool->SetAnchoredPosition({0, 0});
  ExpectNear(tool->transform()->position().xy(), slot->transform()->position().xy());
}

// Reads a UI object's world position in Start, as a scene controller does.
class ReadsPositionAtStart : public Behaviour {
 public:
  Transform* watched = nullptr;
  Vector3 seen;
  void Start() override { seen = watched->position(); }
};

TEST_F(RectTransformTest, PositionsAreRightForTheFirstStartAfterASceneBuild) {
  World& world = engineWorld.world;
  ReadsPositionAtStart* reader = nullptr;
  world.RegisterScene("Room", [&] {
    GameObject* ui = MakeCanvas("RoomCanvas");
    RectTransform* border = MakeRect(ui, "TopLeftBorder", {0, 1}, {0, 1}, {0.5f, 0.5f}, {72, -72}, {0, 0});
    // The camera comes after the UI in the build, and sits off the origin.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({5, 1, -100});
    reader = cam->AddComponent<ReadsPositionAtStart>();
    reader->watched = border->transform();
  });
  world.RequestSceneLoad("Room");
  world.Step(1.0f / 60);
  ASSERT_NE(reader, nullptr);
  EXPECT_NEAR(reader->seen.x, 5 - 640 * kUnit + 1, 1e-3f);
  EXPECT_NEAR(reader->seen.y, 1 + 5 - 1, 1e-3f);
}

}  // namespace
