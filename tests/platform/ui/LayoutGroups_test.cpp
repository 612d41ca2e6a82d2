// Grid layout and content sizing, and scrolling a list by dragging it.
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "support/EngineWorld.h"
#include "support/InputDriver.h"
#include "support/LogCapture.h"
#include "support/UiTestScene.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::MakeRect;

namespace {

void ExpectNear(Vector2 a, Vector2 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

class LayoutGroupsTest : public ::testing::Test {
 protected:
  // A content panel pinned to the top of the canvas with five 100 x 50 entries.
  RectTransform* MakeList(int entries) {
    RectTransform* content = MakeRect(canvas, "Content", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {210, 0});
    for (int i = 0; i < entries; ++i) MakeImage(content->gameObject(), "Entry" + std::to_string(i), {}, {1, 1});
    grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    return content;
  }
  sr_test::EngineWorld engineWorld;
  GameObject* canvas = MakeCanvas();
  GridLayoutGroup* grid = nullptr;
};

TEST_F(LayoutGroupsTest, GridPlacesActiveChildrenInCellsAndTheFitterSizesTheContent) {
  RectTransform* content = MakeList(6);
  content->transform()->GetChild(2)->gameObject()->SetActive(false);  // left out of the grid
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Canvas::ForceUpdateCanvases();

  // Five active entries in two columns: three rows, 3 x 50 + 2 x 10 tall.
  EXPECT_NEAR(content->rect().height, 170, 1e-3f);
  const auto entry = [&](int i) { return content->transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>(); };
  ExpectNear(entry(0)->anchoredPosition(), {50, -25});
  ExpectNear(entry(1)->anchoredPosition(), {160, -25});
  ExpectNear(entry(3)->anchoredPosition(), {50, -85});   // the fourth active entry: second row, first column
  ExpectNear(entry(5)->anchoredPosition(), {50, -145});
  ExpectNear(entry(5)->rect().size(), {100, 50});
  // In the content's own space (pivot at its top centre) the last cell's centre is at (-55, -145).
  ExpectNear(entry(5)->transform()->localPosition().xy(), {-105 + 50, -145});
}

TEST_F(LayoutGroupsTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
  RectTransform* content = MakeList(7);
  content->SetSizeDelta({330, 0});
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
  Canvas::ForceUpdateCanvases();
  // (330 + 10) / 110 = 3 columns, so 7 entries take 3 rows.
  EXPECT_NEAR(content->rect().height, 170, 1e-3f);
  ExpectNear(content->transform()->GetChild(3)->gameObject()->GetComponent<RectTransform>()->anchoredPosition(), {50, -85});
}

TEST_F(LayoutGroupsTest, BadConstraintCountWarnsOnceAndUsesOne) {
  RectTransform* content = MakeList(3);
  grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 0;
  const sr_test::LogCapture logCapture;
  Canvas::ForceUpdateCanvases();
  Canvas::ForceUpdateCanvases();
  int warnings = 0;
  for (const LogLine& line : Debug::Lines()) warnings += line.text.find("constraint count") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  ExpectNear(content->transform()->GetChild(2)->gameObject()->GetComponent<RectTransform>()->anchoredPosition(), {270, -25});
}

// A 200-tall viewport at the canvas centre whose 500-tall content is pinned
// to its top; the entries are images, so a drag anywhere on them scrolls.
class ScrollTest : public ::testing::Test {
 protected:
  ScrollTest() {
    viewport = MakeRect(canvas, "Viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
    viewport->gameObject()->AddComponent<Image>();
    content = MakeRect(viewport->gameObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 500});
    content->gameObject()->AddComponent<Image>();
    scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->inertia = false;
    engineWorld.world.Step(1.0f / 60);
  }
  sr_test::EngineWorld engineWorld;
  sr_test::InputDriver input{engineWorld.world};
  GameObject* canvas = MakeCanvas();
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DragScrollsVerticallyAndStopsAtBothEnds) {
  // At 1280 x 720 one canvas unit is one screen pixel.
  const Vector2 centre{640, 360};
  input.dragScreen(centre, centre + Vector2{40, 120}, 6);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);  // horizontal scrolling is off
  EXPECT_NEAR(content->anchoredPosition().y, 120, 0.01f);
  input.dragScreen(centre, centre + Vector2{0, 300}, 6);
  EXPECT_NEAR(content->anchoredPosition().y, 300, 0.01f);  // 500 - 200: the bottom reached
  input.dragScreen(centre, centre + Vector2{0, -90}, 3);   // the pointer may wander outside
  EXPECT_NEAR(content->anchoredPosition().y, 210, 0.01f);
  input.dragScreen(centre, centre + Vector2{0, -500}, 3);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);    // the top
}

TEST_F(ScrollTest, ReleasedListCoastsAndSlowsDownInsideItsBounds) {
  scroll->inertia = true;
  input.press({640, 300});
  for (int i = 1; i <= 4; ++i) input.move({640, 300 + 15.0f * i});
  input.release({640, 360});
  const float atRelease = content->anchoredPosition().y;
  const float speed = scroll->velocity().y;
  EXPECT_GT(speed, 100);
  input.step(10);
  EXPECT_GT(content->anchoredPosition().y, atRelease);
  EXPECT_LT(scroll->velocity().y, speed);
  input.step(600);
  EXPECT_LE(content->anchoredPosition().y, 300 + 1e-3f);
  EXPECT_EQ(scroll->velocity().y, 0);
}

}  // namespace
