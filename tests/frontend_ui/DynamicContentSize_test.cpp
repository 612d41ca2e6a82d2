// DynamicContentSize: the panel and its children laid out in one line, both
// ways; again whenever entries join or leave, also when they arrived while
// the panel was closed; SetSizeAndChildern at the end of the frame.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "frontend/ui/DynamicContentSize.h"
#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiFactory.h"
#include "support/game/GameWorld.h"

using engine::Vector2;

namespace {

constexpr float kFrame = 1.0f / 60;

// Does one thing in the next frame's updates, as a list filling itself does.
class InTheFrame : public engine::Behaviour {
 public:
  std::function<void()> action;
  void Update() override {
    if (action) std::exchange(action, nullptr)();
  }
};

class DynamicContentSizeTest : public ::testing::Test {
 protected:
  DynamicContentSizeTest() {
    engine::BuildScope build;
    engine::GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
    panel = UiFactory::Centred(canvas->transform(), "Panel", {0, 0}, {400, 400})->gameObject();
    content = UiFactory::Centred(panel->transform(), "Content", {0, 0}, {300, 80});
    sizer = content->gameObject()->AddComponent<DynamicContentSize>();
  }
  // Entries as a list would add them: somewhere, scaled, of their own size.
  void AddChildren(int n, Vector2 size) {
    for (int i = 0; i < n; ++i) {
      auto* child = UiFactory::Centred(content->transform(), "Entry", {7, 9}, size);
      child->transform()->SetLocalScale({2, 2, 1});
    }
  }
  [[nodiscard]] engine::Transform* Child(int i) const { return content->transform()->GetChild(i); }
  [[nodiscard]] Vector2 SizeOf(int i) const {
    return Child(i)->gameObject()->GetComponent<engine::RectTransform>()->rect().size();
  }
  [[nodiscard]] std::vector<float> Ys(int from, int to) const {
    std::vector<float> ys;
    for (int i = from; i < to; ++i) ys.push_back(Child(i)->localPosition().y);
    return ys;
  }
  void Step() { engineWorld.world.Step(kFrame); }
  void StepDoing(std::function<void()> action) {
    content->gameObject()->AddComponent<InTheFrame>()->action = std::move(action);
    Step();
  }

  sr_test::GameWorld engineWorld;
  engine::GameObject* panel = nullptr;
  engine::RectTransform* content = nullptr;
  DynamicContentSize* sizer = nullptr;
};

TEST_F(DynamicContentSizeTest, AHorizontalListStartsAtTheRightWithSpacingAroundEveryEntry) {
  sizer->isVertical = false;
  AddChildren(3, {50, 30});
  Step();
  EXPECT_FLOAT_EQ(content->rect().width, 190);
  EXPECT_FLOAT_EQ(sizer->itemSize, 50);
  Step();  // and the layout pass keeps it so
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
  Step();
  Step();
  EXPECT_FLOAT_EQ(content->rect().height, 10 * 5 + 40 * 4);
  EXPECT_EQ(Ys(0, 4), (std::vector<float>{75, 25, -25, -75}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(SizeOf(i), (Vector2{300, 40})) << i;
}

// A scrolling list pivots its content at the top, so it grows downwards;
// the entries still start one spacing below its top edge.
TEST_F(DynamicContentSizeTest, AContentPivotedAtItsTopHoldsItsEntriesFromTheTopEdgeDown) {
  content->SetPivot({0.5f, 1});
  AddChildren(3, {120, 40});
  Step();
  Step();
  EXPECT_FLOAT_EQ(content->rect().height, 160);
  EXPECT_FLOAT_EQ(content->rect().y, -160);
  EXPECT_EQ(Ys(0, 3), (std::vector<float>{-30, -80, -130}));
  EXPECT_FLOAT_EQ(Child(0)->localPosition().x, 0);
}

// Nothing of a closed panel runs, so entries added then pile up where they
// were put; opening the panel lays them out before it is first drawn.
TEST_F(DynamicContentSizeTest, EntriesAddedWhileThePanelWasClosedAreLaidOutAsItOpens) {
  Step();
  panel->SetActive(false);
  AddChildren(3, {120, 40});
  Step();
  panel->SetActive(true);
  EXPECT_FLOAT_EQ(content->rect().height, 160);
  EXPECT_EQ(Ys(0, 3), (std::vector<float>{50, 0, -50}));
  Step();
  EXPECT_EQ(Ys(0, 3), (std::vector<float>{50, 0, -50}));
}

// A list replaced in one frame (the old entries switched off and destroyed,
// the new ones added) counts only the new ones; an entry destroyed on its
// own gives up its place once it is gone.
TEST_F(DynamicContentSizeTest, EntriesThatJoinOrLeaveAreLaidOutAgainInThatFrame) {
  AddChildren(3, {120, 40});
  Step();
  StepDoing([this] {
    for (int i = 0; i < 3; ++i) {
      Child(i)->gameObject()->SetActive(false);
      engine::GameObject::Destroy(Child(i)->gameObject());
    }
    AddChildren(2, {120, 60});
  });
  ASSERT_EQ(content->transform()->childCount(), 2);
  EXPECT_FLOAT_EQ(content->rect().height, 10 * 3 + 60 * 2);
  EXPECT_EQ(Ys(0, 2), (std::vector<float>{35, -35}));

  AddChildren(1, {120, 60});
  Step();
  EXPECT_EQ(Ys(0, 3), (std::vector<float>{70, 0, -70}));
  StepDoing([this] { engine::GameObject::Destroy(Child(0)->gameObject()); });
  Step();
  ASSERT_EQ(content->transform()->childCount(), 2);
  EXPECT_FLOAT_EQ(content->rect().height, 150);
  EXPECT_EQ(Ys(0, 2), (std::vector<float>{35, -35}));
}

// An entry that changed its own size is taken up only when asked, and
// then after the frame's other work.
TEST_F(DynamicContentSizeTest, SetSizeAndChildernLaysOutAgainAtTheEndOfTheFrame) {
  AddChildren(2, {120, 40});
  Step();
  Child(0)->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({120, 60});
  Step();
  EXPECT_FLOAT_EQ(content->rect().height, 110);  // a size change alone does not count
  sizer->SetSizeAndChildern();
  EXPECT_FLOAT_EQ(content->rect().height, 110);
  Step();
  EXPECT_FLOAT_EQ(content->rect().height, 10 * 3 + 60 * 2);
  EXPECT_EQ(SizeOf(1), (Vector2{300, 60}));
}

TEST_F(DynamicContentSizeTest, AnEmptyPanelKeepsItsSize) {
  Step();
  sizer->SetSizeAndChildern();
  Step();
  EXPECT_EQ(content->rect().size(), (Vector2{300, 80}));
}

}  // namespace