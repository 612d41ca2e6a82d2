// The accessibility pop-up through the real input, from the settings
// pop-up: each switch says its state, changes on a press, is stored at once
// and acts (the text size on every label at once); and the room's outlines
// on what is left.
#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "room/TaskOutlines.h"
#include "scene/FrontEndFixture.h"
#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

// Ends in a slash so that a button name, or a button name with a child path, can be appended as it
// is.
const std::string kBody = "Canvas/PopUps/PopUpAccessibility/AnimationHolder/Body/";

class AccessibilityPopUp : public FrontEndFixture {
 protected:
  // The text scale is static state of engine::Text and outlives the game that the fixture
  // destroys. Putting it back to 1 keeps an enlarged size from reaching the next test in the same
  // process.
  void TearDown() override {
    engine::Text::SetSizeScale(1);
    FrontEndFixture::TearDown();
  }
  // Reads the label from the button's Text child. The pop-up has to be open, because the looked-up
  // object is used without a null check.
  static std::string Caption(const std::string& button) {
    return Find(kBody + button + "/Text")->GetComponent<engine::Text>()->text;
  }
};

TEST_F(AccessibilityPopUp, OpensFromSettingsAndEachSwitchIsStoredAndActsAtOnce) {
  Start("Home");
  Tap("Canvas/btnSettings");
  // Both conditions are needed: Open only tells that the pop-up can be found, while Blocked tells
  // whether the overlay still takes the presses.
  ASSERT_TRUE(WaitFor([] { return Open("PopUpSettings") && !Blocked(); }));
  Tap("Canvas/PopUps/PopUpSettings/AnimationHolder/Body/btnAccessibility");
  ASSERT_TRUE(WaitFor([] { return Open("PopUpAccessibility") && !Blocked(); }));
  EXPECT_EQ(Caption("btnLastSpot"), "Show the last spot: On");
  EXPECT_EQ(Caption("btnOutlines"), "Outlines on what is left: Off");
  EXPECT_EQ(Caption("btnTextSize"), "Text size: 100 %");

  Tap(kBody + "btnLastSpot");
  Tap(kBody + "btnOutlines");
  Tap(kBody + "btnTextSize");
  Wait(kFrame);
  EXPECT_EQ(engine::Settings::GetInt("A11yLastSpot"), 0);
  EXPECT_EQ(engine::Settings::GetInt("A11yOutlines"), 1);
  EXPECT_EQ(engine::Settings::GetInt("A11yTextSize"), 125);
  EXPECT_EQ(engine::Text::sizeScale(), 1.25f);
  EXPECT_EQ(Caption("btnLastSpot"), "Show the last spot: Off");
  // The sizes run in a ring: the first press went from 100 to 125, this one goes to 150 and the
  // next returns to 100. The scale is the stored percentage over a hundred, and 1.25 and 1.5 are
  // exact as floats, so plain equality works.
  Tap(kBody + "btnTextSize");
  Wait(kFrame);
  EXPECT_EQ(Caption("btnTextSize"), "Text size: 150 %");
  EXPECT_EQ(engine::Text::sizeScale(), 1.5f);
  Tap(kBody + "btnTextSize");
  Wait(kFrame);
  EXPECT_EQ(engine::Settings::GetInt("A11yTextSize"), 100);

  Tap(kBody + "btnClose");
  ASSERT_TRUE(WaitFor([] { return !Open("PopUpAccessibility") && !Blocked(); }));
  EXPECT_TRUE(Open("PopUpSettings")) << "back to the settings it came from";
}

TEST_F(AccessibilityPopUp, AStoredTextSizeAppliesFromTheStartAndABadOneReadsAsNormal) {
  engine::Settings::SetInt("A11yTextSize", 150);
  Start("Home");
  EXPECT_EQ(engine::Text::sizeScale(), 1.5f);
  // Start builds one game on the open store, so the second case needs a full round of TearDown and
  // SetUp before it writes its own value. 130 is none of the sizes the button steps through, and
  // the scale is expected to be 1.
  TearDown();
  SetUp();
  engine::Settings::SetInt("A11yTextSize", 130);
  Start("Home");
  EXPECT_EQ(engine::Text::sizeScale(), 1.0f);
}

class RoomOutlines : public RoomSceneFixture {
 protected:
  // A missing outline child and an inactive one both count as not outlined, as does one whose
  // parent is inactive.
  static bool Outlined(GameObject* item) {
    engine::Transform* outline = item->transform()->Find(TaskOutlines::kOutlineName);
    return outline && outline->gameObject()->activeInHierarchy();
  }
};

TEST_F(RoomOutlines, EveryTaskLeftIsOutlinedAndATakenOneLosesItsOutline) {
  Launch({});
  engine::Settings::SetInt("A11yOutlines", 1);
  Wait(2.1f);
  GameObject* palm = OnAnchor("A10");
  int outlined = 0;
  // Only direct children of an anchor that carry an Item are counted, so other objects hung on an
  // anchor cannot raise the number.
  for (GameObject* anchor : GameObject::FindGameObjectsWithTag("ANCHOR"))
    for (engine::Transform* child : anchor->transform()->children())
      if (child->gameObject()->GetComponent<Item>() && Outlined(child->gameObject())) ++outlined;
  EXPECT_EQ(outlined, GameData::TotalTasks);
  EXPECT_TRUE(Outlined(palm));
  DragTo(palm, Anchor("E6"));
  Wait(1);
  // Makes sure the drag really finished the task; without it a missing outline would prove nothing
  // about taking an item.
  ASSERT_EQ(GameData::CompletedTasks, 1);
  EXPECT_FALSE(Outlined(palm));
  EXPECT_EQ(GameData::HintsLeft, 3) << "no hint is spent";
}

// Looks at the same item that the test above finds outlined, with its task still open, so only the
// setting differs.
TEST_F(RoomOutlines, OffByDefault) {
  Start();
  EXPECT_FALSE(Outlined(OnAnchor("A10")));
}

}  // namespace
}  // namespace scene_test
