// Pointer events on scene objects: taps against drags, the drag sequence,
// exits, the multi-touch switch and its finger slots, repeated downs,
// buttons, the input blocker and bubbling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerRecorder.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/EngineWorld.h"
#include "support/InputDriver.h"
#include "support/UiTestScene.h"

using namespace engine;
using input_test::PointerRecorder;
using Log = std::vector<std::string>;

namespace {

class EventSystemTest : public ::testing::Test {
 protected:
  // A 1 x 1 world-unit box collider with a recorder, at `at`.
  PointerRecorder* Target(const std::string& name, Vector3 at, Vector2 size = {1, 1}) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    o->AddComponent<BoxCollider2D>()->size = size;
    return o->AddComponent<PointerRecorder>(&log);
  }
  // A button of the given canvas-unit size at the canvas centre offset by `at`.
  Button* MakeButton(GameObject* canvas, const std::string& name, Vector2 at, int* clicks) {
    Image* face = ui_test::MakeImage(canvas, name, at, {100, 100});
    auto* button = face->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
  static Vector2 Px(Vector3 world) { return sr_test::InputDriver::ToScreen(world); }

  sr_test::EngineWorld engineWorld;
  sr_test::InputDriver input{engineWorld.world};
  Log log;
};

TEST_F(EventSystemTest, TapUnlessThePointerPassesTheDragThreshold) {
  struct Case {
    float movePx;
    Log expected;
  } cases[] = {
      {0, {"Item:down", "Item:up", "Item:click"}},
      {9, {"Item:down", "Item:up", "Item:click"}},
      {10, {"Item:down", "Item:begin", "Item:drag", "Item:up", "Item:end"}},
  };
  PointerRecorder* item = Target("Item", {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movePx);
    log.clear();
    const Vector2 at = Px(item->transform()->position());
    input.press(at);
    input.move(at + Vector2{c.movePx, 0});
    input.release(at + Vector2{c.movePx, 0});
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(EventSystemTest, ATapReleasedOffThePressedObjectDoesNotClick) {
  // Each release is within the drag threshold of its press, so only where
  // the finger lifts decides whether it is a tap.
  struct Case {
    const char* name;
    float releaseDx;  // px from a press 3 px inside Item's right edge
    Log expected;
  } cases[] = {
      {"lifted on it", -2, {"Item:down", "Item:up", "Item:click"}},
      {"lifted beside it", 6, {"Item:down", "Item:up", "Item:exit"}},
      {"lifted on its neighbour", 8, {"Item:down", "Item:up", "Item:exit"}},
  };
  Target("Item", {0, 0, 0});                                     // 72 px wide around (640, 360)
  Target("Neighbour", {0.5f + 6.0f / 72, 0, 0}, {4.0f / 72, 1});  // 4 to 8 px past Item's right edge
  const Vector2 at = Px({0, 0, 0}) + Vector2{36 - 3, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    input.press(at);
    input.release(at + Vector2{c.releaseDx, 0});
    input.step();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(EventSystemTest, DragThresholdScalesWithTheScreensDpi) {
  Screen::SetSize(1280, 720, 2.0f);
  EXPECT_EQ(EventSystem::dragThresholdPixels(), 20);
  PointerRecorder* item = Target("Item", {0, 0, 0});
  const Vector2 at = Px(item->transform()->position());
  input.dragScreen(at, at + Vector2{15, 0}, 3);
  EXPECT_EQ(log, (Log{"Item:down", "Item:up", "Item:click"}));
  Screen::SetSize(1280, 720, 1.0f);
}

TEST_F(EventSystemTest, DragEventsStayWithThePressedObjectAndCarryWorldPoints) {
  PointerRecorder* item = Target("Item", {-2, 0, 5});
  Target("Other", {2, 0, 0});
  input.drag({-2, 0, 0}, {2, 1, 0}, 4);  // the first step already leaves Item; it ends over Other
  EXPECT_EQ(log, (Log{"Item:down", "Item:exit", "Item:begin", "Item:drag", "Item:drag", "Item:drag", "Item:drag",
                      "Item:up", "Item:end"}));
  const PointerEventData& last = item->events[item->events.size() - 3];  // the last drag
  EXPECT_TRUE(last.dragging);
  EXPECT_NEAR(last.worldPosition.x, 2, 1e-3f);
  EXPECT_NEAR(last.worldPosition.y, 1, 1e-3f);
  EXPECT_NEAR(last.worldPosition.z, 5, 1e-3f);  // at the item's own depth
  EXPECT_NEAR(last.delta.x, 1 * 72, 1e-2f);     // one step: a world unit is 72 px
  EXPECT_EQ(last.pointerDrag, item->gameObject());
}

TEST_F(EventSystemTest, ExitWhenThePointerLeavesAndWhenAFingerLifts) {
  Target("Item", {0, 0, 0});
  const Vector2 at = Px({0, 0, 0});
  input.press(at);
  input.move(at + Vector2{5, 0});  // still over it
  EXPECT_EQ(log, (Log{"Item:down"}));
  input.move(at + Vector2{200, 0});  // off it: the exit comes before the drag this long move begins
  EXPECT_EQ(log, (Log{"Item:down", "Item:exit", "Item:begin", "Item:drag"}));
  input.release(at + Vector2{200, 0});
  EXPECT_EQ(log, (Log{"Item:down", "Item:exit", "Item:begin", "Item:drag", "Item:up", "Item:end"}));
  log.clear();
  input.pointerId = 3;  // a touch: lifting it leaves the object without a move
  input.tapScreen(at);
  EXPECT_EQ(log, (Log{"Item:down", "Item:up", "Item:click", "Item:exit"}));
}

TEST_F(EventSystemTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  Target("Left", {-2, 0, 0});
  Target("Right", {2, 0, 0});
  Input::multiTouchEnabled = false;
  input.pointerId = 1;
  input.press(Px({-2, 0, 0}));
  input.pointerId = 2;
  input.press(Px({2, 0, 0}));
  input.move(Px({2, 0.5f, 0}));
  input.pointerId = 1;
  input.release(Px({-2, 0, 0}));
  input.pointerId = 2;  // still ignored until it is lifted
  input.move(Px({2, 0.2f, 0}));
  input.release(Px({2, 0, 0}));
  EXPECT_EQ(log, (Log{"Left:down", "Left:up", "Left:click", "Left:exit"}));

  log.clear();
  Input::multiTouchEnabled = true;
  input.pointerId = 1;
  input.press(Px({-2, 0, 0}));
  input.pointerId = 2;
  input.press(Px({2, 0, 0}));
  EXPECT_EQ(log, (Log{"Left:down", "Right:down"}));
}

TEST_F(EventSystemTest, ARepeatedPointerDownIsIgnored) {
  Target("Left", {-2, 0, 0});
  input.pointerId = 1;
  input.press(Px({-2, 0, 0}));
  input.press(Px({-2, 0, 0}));  // the platform sent the down twice
  input.release(Px({-2, 0, 0}));
  EXPECT_EQ(log, (Log{"Left:down", "Left:up", "Left:click", "Left:exit"}));
}

TEST_F(EventSystemTest, LiftedFingersFreeTheirSlots) {
  Target("Left", {-2, 0, 0});
  Target("Right", {2, 0, 0});
  Input::multiTouchEnabled = false;
  // A finger that was counted, and one that was ignored while another was
  // held: once lifted, each may press again and count.
  input.pointerId = 1;
  input.press(Px({-2, 0, 0}));
  input.pointerId = 2;
  input.press(Px({2, 0, 0}));
  input.release(Px({2, 0, 0}));
  input.pointerId = 1;
  input.release(Px({-2, 0, 0}));
  log.clear();
  input.pointerId = 2;
  input.tapScreen(Px({2, 0, 0}));
  input.pointerId = 1;
  input.tapScreen(Px({-2, 0, 0}));
  EXPECT_EQ(log, (Log{"Right:down", "Right:up", "Right:click", "Right:exit", "Left:down", "Left:up", "Left:click",
                      "Left:exit"}));
}

TEST_F(EventSystemTest, FrontMostOfOverlappingCollidersGetsTheTap) {
  PointerRecorder* back = Target("Back", {0, 0, 0});
  PointerRecorder* front = Target("Front", {0, 0, 0});
  back->gameObject()->AddComponent<SpriteRenderer>()->sortingOrder = 5;
  front->gameObject()->AddComponent<SpriteRenderer>()->SetSortingLayerName("MOVE");  // a dragged item
  input.tap({0, 0, 0});
  EXPECT_EQ(log, (Log{"Front:down", "Front:up", "Front:click"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenPressable) {
  struct Case {
    const char* name;
    bool interactable, groupInteractable, behaviourEnabled, objectActive;
    int clicks;
  } cases[] = {
      {"pressable", true, true, true, true, 1},
      {"switched off", false, true, true, true, 0},
      {"group says no", true, false, true, true, 0},
      {"behaviour disabled", true, true, false, true, 0},
      {"object hidden", true, true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* canvas = ui_test::MakeCanvas(c.name);
    int clicks = 0;
    Button* button = MakeButton(canvas, "btn", {}, &clicks);
    button->interactable = c.interactable;
    canvas->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
    button->SetEnabled(c.behaviourEnabled);
    button->gameObject()->SetActive(c.objectActive);
    input.tapScreen({640, 360});
    EXPECT_EQ(clicks, c.clicks);
    GameObject::Destroy(canvas);
    input.step();
  }
}

TEST_F(EventSystemTest, ALabelOnAButtonPassesTheTapToTheButton) {
  GameObject* canvas = ui_test::MakeCanvas();
  int clicks = 0;
  Button* button = MakeButton(canvas, "btnPlay", {}, &clicks);
  Image* labelRect = ui_test::MakeImage(button->gameObject(), "Label", {}, {80, 40});
  labelRect->enabled = false;
  labelRect->gameObject()->AddComponent<Text>()->text = "Play";
  input.tapScreen({640, 360});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, UiOverCollidersAndTheInputBlockerSwallowingTouches) {
  PointerRecorder* item = Target("Item", {0, 0, 0}, {4, 4});
  item->gameObject()->AddComponent<SpriteRenderer>()->sortingOrder = 2;
  // The room picture's canvas sits behind the items; its picture does not hide them.
  GameObject* room = ui_test::MakeCanvas("RoomCanvas");
  room->GetComponent<Canvas>()->sortingOrder = -1;
  ui_test::MakeImage(room, "LevelBg", {}, {1280, 720});
  // The HUD is over them.
  GameObject* hud = ui_test::MakeCanvas("Hud");
  hud->GetComponent<Canvas>()->SetSortingLayerName("TOOL");
  int hudClicks = 0;
  MakeButton(hud, "btnHint", {0, 0}, &hudClicks);
  // The blocker covers everything when it blocks rays.
  GameObject* top = ui_test::MakeCanvas("Canvas");
  top->GetComponent<Canvas>()->SetSortingLayerName("Blocker");
  Image* blockAll = ui_test::MakeImage(top, "BlockAll", {}, {1280, 720});
  blockAll->color = Color::Clear();
  auto* group = blockAll->gameObject()->AddComponent<CanvasGroup>();

  input.pointerId = 1;  // touches, so nothing stays hovered between taps
  group->blocksRaycasts = false;
  input.tapScreen({640, 360});  // on the hint button
  input.tap({1.5f, 1.5f, 0});   // on the item, off the button
  EXPECT_EQ(hudClicks, 1);
  EXPECT_EQ(log, (Log{"Item:down", "Item:up", "Item:click", "Item:exit"}));

  group->blocksRaycasts = true;
  log.clear();
  input.tapScreen({640, 360});
  input.drag({1.5f, 1.5f, 0}, {0, -2, 0}, 3);
  EXPECT_EQ(hudClicks, 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, DraggingAButtonInAScrollListScrollsInsteadOfClicking) {
  GameObject* canvas = ui_test::MakeCanvas();
  RectTransform* view = ui_test::MakeRect(canvas, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300});
  RectTransform* content = ui_test::MakeRect(view->gameObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 900});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->inertia = false;
  int clicks = 0;
  Button* entry = MakeButton(content->gameObject(), "Entry", {}, &clicks);
  entry->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
  input.step();
  const Vector2 at = Px(entry->transform()->position());
  input.press(at);
  EXPECT_TRUE(entry->isPressed());
  input.move(at + Vector2{0, 40});
  EXPECT_FALSE(entry->isPressed());  // the drag took the press away
  input.release(at + Vector2{0, 40});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->anchoredPosition().y, 40, 0.01f);
  input.tapScreen(Px(entry->transform()->position()));
  EXPECT_EQ(clicks, 1);
}

// Destroys its own object when pressed.
class SelfDestruct : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEventData&) override { GameObject::Destroy(gameObject()); }
  void OnPointerUp(const PointerEventData&) override { ADD_FAILURE() << "a destroyed object got the release"; }
};

TEST_F(EventSystemTest, AHandlerMayDestroyItsObject) {
  GameObject* o = GameObject::Create("Bubble");
  o->AddComponent<BoxCollider2D>();
  o->AddComponent<SelfDestruct>();
  PointerRecorder* behind = Target("Behind", {0, 0, 1});
  input.press(Px({0, 0, 0}));
  input.release(Px({0, 0, 0}));
  EXPECT_TRUE(GameObject::FindAllByName("Bubble").empty());
  EXPECT_EQ(log, (Log{}));  // the release found nothing pressed; Behind was not under the press
  input.tap({0, 0, 0});
  EXPECT_EQ(behind->events.size(), 3u);
}

}  // namespace
