// The layout pass runs only when something it depends on changed, and every
// kind of change still reaches the screen on the next frame; cached rects
// follow edits, re-parenting and screen changes at once.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutSystem.h"
#include "support/EngineWorld.h"
#include "support/UiTestScene.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::MakeRect;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A camera, a canvas, a badge pinned to the right edge and a two-column
// grid of three cells whose height a fitter follows.
class LayoutPassTest : public ::testing::Test {
 public:  // the change table below reaches in
  LayoutPassTest() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    // The canvas is placed relative to this camera: from z -10, a plane distance of 50 puts it at
    // z 40, as the plane distance case expects.
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    canvasObject = MakeCanvas();
    canvas = canvasObject->GetComponent<Canvas>();
    // Anchor and pivot both sit at the middle of the right edge, so with no offset its local x is
    // half the canvas width: 640 at 1280 wide.
    badge = MakeRect(canvasObject, "Badge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {40, 40});
    // 210 is exactly two 100-wide cells and the 10 gap between them.
    list = MakeRect(canvasObject, "List", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {210, 0});
    for (int i = 0; i < 3; ++i) MakeImage(list->gameObject(), "Cell" + std::to_string(i), {}, {1, 1});
    grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    // Three cells in two columns take two rows, so the list becomes 50 + 10 + 50 = 110 tall.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Lets the first layout settle, so that the pass counts taken by the tests start from a quiet
    // state.
    Frames(2);
  }
  // The screen size is shared state that outlives the fixture. Without this reset, a test that
  // widens the screen would leave 1600 to the tests after it.
  ~LayoutPassTest() override { Screen::SetSize(1280, 720, 1.0f); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engineWorld.world.Step(kStep);
  }
  RectTransform* Cell(int i) const {
    return list->transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>();
  }

  sr_test::EngineWorld engineWorld;
  Camera* camera = nullptr;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* badge = nullptr;
  RectTransform* list = nullptr;
  GridLayoutGroup* grid = nullptr;
  ContentSizeFitter* fitter = nullptr;
};

TEST_F(LayoutPassTest, QuietFramesRunNoPassAndADirectMoveIsStillAdopted) {
  // passes() is a running count, so tests compare it with an earlier reading and never with a
  // fixed number.
  const int before = LayoutSystem::passes();
  Frames(5);
  EXPECT_EQ(LayoutSystem::passes(), before);

  // A dragged UI object moves its Transform by hand: no pass is needed, and
  // its anchored position reads the move.
  badge->transform()->SetLocalPosition({600, 30, 0});
  Frames(2);
  EXPECT_EQ(LayoutSystem::passes(), before);
  // The anchor is at local x 640, so a local x of 600 reads back as -40.
  EXPECT_FLOAT_EQ(badge->anchoredPosition().x, 600 - 640);
  EXPECT_FLOAT_EQ(badge->anchoredPosition().y, 30);
  // Layout must not put the badge back at its old anchored place after the two frames.
  EXPECT_FLOAT_EQ(badge->transform()->localPosition().x, 600);
}

// Both functions get the running fixture by reference. The change is applied between frames, and
// the expectation is checked after exactly one more.
struct ChangeCase {
  const char* name;
  std::function<void(LayoutPassTest&)> change;
  std::function<void(LayoutPassTest&)> expect;  // what the next frame shows
};

// Each case gets a fixture of its own, so a change made by one case does not carry over into the
// next.
class LayoutPassChanges : public LayoutPassTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LayoutPassChanges, TheNextFrameLaysOutAgainAndShowsTheChange) {
  const int before = LayoutSystem::passes();
  GetParam().change(*this);
  Frames(1);
  // Exactly one pass: the change was noticed, and one run was enough even where a new grid size
  // also alters the fitted height.
  EXPECT_EQ(LayoutSystem::passes(), before + 1);
  GetParam().expect(*this);
  // The pass itself writes positions and sizes. If those writes counted as changes, layout would
  // run again in these frames.
  Frames(3);  // and then it is quiet again
  EXPECT_EQ(LayoutSystem::passes(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryInput, LayoutPassChanges,
    ::testing::Values(
        ChangeCase{"ScreenWidth", [](LayoutPassTest&) { Screen::SetSize(1600, 720, 1.0f); },
                   [](LayoutPassTest& t) {
                     EXPECT_FLOAT_EQ(t.badge->transform()->localPosition().x, 800);  // the canvas is 1600 wide
                   }},
        ChangeCase{"CameraMoved",
                   [](LayoutPassTest& t) { t.camera->transform()->SetPosition({3, 1, -10}); },
                   [](LayoutPassTest& t) {
                     // The canvas follows the camera sideways and upwards, keeping its centre in
                     // front of it.
                     EXPECT_FLOAT_EQ(t.canvasObject->transform()->position().x, 3);
                     EXPECT_FLOAT_EQ(t.canvasObject->transform()->position().y, 1);
                   }},
        ChangeCase{"CanvasPlaneDistance", [](LayoutPassTest& t) { t.canvas->planeDistance = 50; },
                   [](LayoutPassTest& t) { EXPECT_FLOAT_EQ(t.canvasObject->transform()->position().z, 40); }},
        ChangeCase{"GridCellSize", [](LayoutPassTest& t) { t.grid->cellSize = {80, 40}; },
                   [](LayoutPassTest& t) {
                     // Centre of the second column: one 80-wide cell, the 10 gap, then half a
                     // cell.
                     EXPECT_FLOAT_EQ(t.Cell(1)->anchoredPosition().x, 80 + 10 + 40);
                     // Two rows of 40 with the 10 gap between them, so the fitter followed in the
                     // same pass.
                     EXPECT_FLOAT_EQ(t.list->rect().height, 40 + 10 + 40);
                   }},
        ChangeCase{"GridChildSwitchedOff", [](LayoutPassTest& t) { t.Cell(0)->gameObject()->SetActive(false); },
                   [](LayoutPassTest& t) {
                     // With the first cell off, this is the second active one: 100 + 10 + 50 =
                     // 160. The two cells left fill one row, which makes the list 50 tall.
                     EXPECT_FLOAT_EQ(t.Cell(2)->anchoredPosition().x, 160);  // moved up into the second cell
                     EXPECT_FLOAT_EQ(t.list->rect().height, 50);
                   }},
        ChangeCase{"ChildAdded",
                   [](LayoutPassTest& t) { MakeImage(t.list->gameObject(), "Cell3", {}, {1, 1}); },
                   [](LayoutPassTest& t) {
                     EXPECT_FLOAT_EQ(t.Cell(3)->anchoredPosition().x, 160);
                     // The fourth cell opens the second column of row two: 50 + 10 + 25 = 85 below
                     // the top.
                     EXPECT_FLOAT_EQ(t.Cell(3)->anchoredPosition().y, -85);
                   }},
        ChangeCase{"FitterSwitchedOn",
                   [](LayoutPassTest& t) { t.fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize; },
                   [](LayoutPassTest& t) { EXPECT_FLOAT_EQ(t.list->rect().width, 210); }},
        ChangeCase{"RectEdited", [](LayoutPassTest& t) { t.badge->SetPivot({0, 0.5f}); },
                   [](LayoutPassTest& t) { EXPECT_FLOAT_EQ(t.badge->GetWorldCorners()[0].x, 640 * 10.0f / 720); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutPassTest, CachedRectsFollowEditsReparentingAndTheScreenAtOnce) {
  RectTransform* panel = MakeRect(canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 200});
  // The anchors span the whole parent, so the size is the parent's plus the delta: 300 - 20 = 280
  // wide. Each later step changes the parent's width and leaves the delta alone.
  RectTransform* fill = MakeRect(panel->gameObject(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20});
  EXPECT_FLOAT_EQ(fill->rect().width, 280);

  panel->SetSizeDelta({400, 200});  // read in the same frame, before any pass
  EXPECT_FLOAT_EQ(fill->rect().width, 380);

  // The cached width depends on the parent, so a new parent must drop it: 210 - 20 = 190.
  fill->transform()->SetParent(list->transform(), false);  // 210 wide
  EXPECT_FLOAT_EQ(fill->rect().width, 190);

  fill->transform()->SetParent(canvasObject->transform(), false);
  // No frame runs between this and the read below, so the canvas must take its new width on
  // demand: 1600 - 20 = 1580.
  Screen::SetSize(1600, 720, 1.0f);
  EXPECT_FLOAT_EQ(fill->rect().width, 1580);
}

}  // namespace
