// DynamicContentSize: the panel and its children laid out in one line at
// the end of the frame, both ways.
#include <gtest/gtest.h>

#include "frontend/ui/DynamicContentSize.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiFactory.h"
#include "support/EngineWorld.h"

using engine::Vector2;

namespace {

class DynamicContentSizeTest : public ::testing::Test {
 protected:
  DynamicContentSizeTest() {
    engine::BuildScope build;
    engine::GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
    content = UiFactory::Centred(canvas->transform(), "Content", {0, 0}, {300, 80});
    sizer = content->gameObject()->AddComponent<DynamicContentSize>();
  }
  void AddChildren(int n, Vector2 size) {
    for (int i = 0; i < n; ++i) {
      auto* child = UiFactory::Centred(content->transform(), "Entry" + std::to_string(i), {7, 9}, size);
      child->transform()->SetLocalScale({2, 2, 1});
    }
  }
  [[nodiscard]] engine::Transform* Child(int i) const { return content->transform()->GetChild(i); }
  [[nodiscard]] Vector2 SizeOf(int i) const {
    return Child(i)->gameObject()->GetComponent<engine::RectTransform>()->rect().size();
  }

  sr_test::EngineWorld engineWorld;
  engine::RectTransform* content = nullptr;
  DynamicContentSize* sizer = nullptr;
};

TEST_F(DynamicContentSizeTest, AHorizontalListStartsAtTheRightWithSpacingAroundEveryEntry) {
  sizer->isVertical = false;
  AddChildren(3, {50, 30});
  engineWorld.world.Step(1.0f / 60);
  sizer->SetSizeAndChildern();
  EXPECT_FLOAT_EQ(content->rect().width, 300);  // not before the frame ends
  engineWorld.world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(content->rect().width, 190);
  EXPECT_FLOAT_EQ(sizer->itemSize, 50);
  engineWorld.world.Step(1.0f / 60);  // and the layout pass keeps it so
  const float xs[] = {60, 0, -60};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(Child(i)->localPosition().x, xs[i]) << i;
    EXPECT_FLOAT_EQ(Child(i)->localPosition().y, 0) << i;
    EXPECT_EQ(SizeOf(i), (Vector2{50, 80})) << i;
    EXPECT_FLOAT_EQ(Child(i)->localScale().x, 1) << i;
  }
}

TEST_F(DynamicContentSizeTest, AVerticalListRunsDownFromTheTopAcrossTheWholeWidth) {
  AddChildren(4, {120, 40});
  engineWorld.world.Step(1.0f / 60);
  sizer->SetSizeAndChildern();
  engineWorld.world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(content->rect().height, 10 * 5 + 40 * 4);
  const float ys[] = {75, 25, -25, -75};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(Child(i)->localPosition().y, ys[i]) << i;
    EXPECT_EQ(SizeOf(i), (Vector2{300, 40})) << i;
  }
}

TEST_F(DynamicContentSizeTest, AnEmptyPanelKeepsItsSize) {
  sizer->SetSizeAndChildern();
  engineWorld.world.Step(1.0f / 60);
  EXPECT_EQ(content->rect().size(), (Vector2{300, 80}));
}

}  // namespace
