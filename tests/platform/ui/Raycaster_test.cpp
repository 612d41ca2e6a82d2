// The front-first order of what lies under a point, and what never counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Raycaster.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "support/EngineWorld.h"
#include "support/InputDriver.h"
#include "support/UiTestScene.h"

using namespace engine;
using Names = std::vector<std::string>;

namespace {

// Places colliders and UI graphics in a fresh world for each test, casts one screen point through
// them and compares the names that come back. Hits turns the results of Raycaster::RaycastAll into
// a list of names, so one equality check covers both which objects are hit and in what order. The
// default point is the screen centre, where objects placed without an offset lie.
class RaycasterTest : public ::testing::Test {
 protected:
  // A collider at the screen centre; a sprite renderer when layer is given.
  GameObject* Collider(const std::string& name, float z, const char* layer = nullptr, int order = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition({0, 0, z});
    o->AddComponent<BoxCollider2D>();
    if (layer) {
      auto* r = o->AddComponent<SpriteRenderer>();
      r->SetSortingLayerName(layer);
      r->sortingOrder = order;
    }
    return o;
  }
  static Names Hits(Vector2 px = {640, 360}) {
    Names out;
    for (const RaycastResult& r : Raycaster::RaycastAll(px)) out.push_back(r.gameObject->name);
    return out;
  }
  sr_test::EngineWorld engineWorld;
};

TEST_F(RaycasterTest, CollidersSortByLayerOrderDepthThenHierarchy) {
  Collider("Plain", 0);                 // no renderer: Default, 0
  Collider("Order1", 0, "Default", 1);
  Collider("FarTwin", 0.1f, "Default", 1);  // dirt sits 0.1 behind
  Collider("LaterTwin", 0, "Default", 1);   // same depth, later in the hierarchy
  Collider("Moving", 0, "MOVE", -5);
  // Layer is compared first, so Moving leads in spite of its order of -5. Order 1 then beats
  // Plain's 0, and FarTwin falls behind the two that share its order because of its depth.
  EXPECT_EQ(Hits(), (Names{"Moving", "LaterTwin", "Order1", "FarTwin", "Plain"}));
}

TEST_F(RaycasterTest, UiSortsByItsCanvasAndWinsTiesWithColliders) {
  Collider("Item", 0, "Default", 0);
  Collider("Dragged", 0, "MOVE", 10);
  GameObject* room = ui_test::MakeCanvas("Room");
  ui_test::MakeImage(room, "Picture", {}, {200, 200});
  ui_test::MakeImage(room, "Frame", {}, {200, 200});  // drawn over Picture
  GameObject* hud = ui_test::MakeCanvas("Hud");
  hud->GetComponent<Canvas>()->SetSortingLayerName("TOOL");
  ui_test::MakeImage(hud, "Tool", {}, {50, 50});
  // Room keeps the default sorting, so its two images tie with Item on layer and order and still
  // come before it.
  EXPECT_EQ(Hits(), (Names{"Tool", "Dragged", "Frame", "Picture", "Item"}));
}

TEST_F(RaycasterTest, HiddenGraphicsDoNotCount) {
  GameObject* canvas = ui_test::MakeCanvas();
  Image* off = ui_test::MakeImage(canvas, "Off", {}, {100, 100});
  off->enabled = false;
  ui_test::MakeImage(canvas, "NotATarget", {}, {100, 100})->raycastTarget = false;
  Image* passThrough = ui_test::MakeImage(canvas, "Group", {}, {100, 100});
  // The flag reaches down the hierarchy: InGroup is left out as well as Group itself.
  passThrough->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  ui_test::MakeImage(passThrough->gameObject(), "InGroup", {}, {100, 100});
  ui_test::MakeImage(canvas, "Hidden", {}, {100, 100})->gameObject()->SetActive(false);
  // A list entry scrolled out of its mask takes no touches; one inside does.
  Image* view = ui_test::MakeImage(canvas, "View", {0, 200}, {100, 100});
  view->raycastTarget = false;
  auto* mask = view->gameObject()->AddComponent<Mask>();
  ui_test::MakeImage(view->gameObject(), "Inside", {0, 0}, {40, 40});
  // View sits 200 above the centre and this 200 below View, so it lies exactly at the default
  // point but outside the 100 x 100 mask.
  ui_test::MakeImage(view->gameObject(), "Outside", {0, -200}, {40, 40});
  ui_test::MakeImage(canvas, "Visible", {}, {10, 10});
  EXPECT_EQ(Hits(), (Names{"Visible"}));
  // 560 is 360 + 200, the middle of View.
  EXPECT_EQ(Hits({640, 560}), (Names{"Inside"}));
  mask->enabled = false;
  // With the mask off Outside is hit again, behind Visible, which was added to the canvas after
  // View.
  EXPECT_EQ(Hits(), (Names{"Visible", "Outside"}));
}

TEST_F(RaycasterTest, AUiObjectScaledToNothingTakesNoTouch) {
  GameObject* canvas = ui_test::MakeCanvas();
  Image* popUp = ui_test::MakeImage(canvas, "PopUpPause", {}, {400, 300});
  // The rect collapses onto the canvas centre, which is the very point cast, so its position does
  // not explain the miss.
  popUp->transform()->SetLocalScale({0, 0, 1});  // the first frame of an opening animation
  EXPECT_TRUE(Hits().empty());
}

}  // namespace
