// The "Room" scene as the game builds it: the objects, tags, layers and
// pop-up shapes the room's code looks up by name, the drawing stack of the
// blocker and the pop-ups, the tutorial's places, the templates, and, for
// every room's layout, a HUD and tool column that leave every anchor free.
#include <array>

#include "frontend/Menu.h"
#include "platform/anim/Animator.h"
#include "platform/core/Layers.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scene/RoomSceneFixture.h"
#include "scenes/RoomSceneBuilder.h"
#include "state/ItemNames.h"
#include "support/LogCapture.h"

namespace scene_test {
namespace {

class RoomSceneBuild : public RoomSceneFixture {};

// The object need not be a canvas itself: the layer is that of the canvas it belongs to, so
// "Canvas/btnPause" gives the HUD's layer. The path must name an existing object.
int LayerOfCanvas(const std::string& path) {
  return engine::Canvas::Of(GameObject::Find(path))->sortingLayerOrDefault();
}

TEST_F(RoomSceneBuild, HoldsEveryObjectTheRoomLooksUp) {
  Start();
  // Looked up by bare name with FindAllByName, which also returns inactive objects such as the
  // closed pop-ups. EXPECT keeps the loop going, so one run lists every missing name.
  for (const char* name :
       {"Main Camera", "CanvasRoom", "ImageBG", "CanvasHint", "HelpImageBG", "TopLeftBorder", "Canvas", "Tool01",
        "Tool01Mask", "Tool02Mask", "Tool03Mask", "toolInactive", "ActiveTool", "GLOW", "Bin", "BlockAll", "PopUps",
        "PopUpPause", "PopUpLevelCompleted", "PopUpLevelFailed", "PopUpWatchVideoForTime", "PopUpMessage", "PopUpWIN",
        "PopUpCrossPromotion", "MoreOptionsMenu", "btnHome", "btnReplay", "btnMoreApps", "btnHints", "imgHintsLeft",
        "txtHintsLeft", "txtTimeLeft", "txtCompletedTasks", "txtAllTasks", "PS1", "PS2", "PS3", "SoundManager",
        "AdsManager", "EscapeButtonManager", "GlobalVariables"})
    EXPECT_FALSE(GameObject::FindAllByName(name).empty()) << name;

  EXPECT_EQ(Find("Main Camera")->tag, "MainCamera");
  EXPECT_EQ(Find("Bin")->layer, engine::Layers::NameToLayer("Trash"));
  // Only the built room's anchor group is left; every anchor is tagged and
  // each of the 24 items sits on one.
  EXPECT_EQ(Find("ImageBG/Room2"), nullptr);
  int holding = 0;
  for (engine::Transform* anchor : Find("ImageBG/Room1")->transform()->children()) {
    EXPECT_EQ(anchor->gameObject()->tag, "ANCHOR") << anchor->gameObject()->name;
    // An anchor without an item adds 0, so it is the sum over the whole group that has to come to
    // 24.
    holding += anchor->childCount();
  }
  EXPECT_EQ(holding, 24);

  // Pop-ups start closed, open and close through their animations, and the
  // message pop-up has the texts the menu manager fills.
  for (const char* name : {"PopUpPause", "PopUpLevelCompleted", "PopUpLevelFailed", "PopUpWatchVideoForTime",
                           "PopUpMessage", "PopUpWIN", "PopUpCrossPromotion"}) {
    GameObject* popUp = GameObject::FindAllByName(name).front();
    EXPECT_FALSE(popUp->activeSelf()) << name;
    EXPECT_NE(popUp->GetComponent<Menu>(), nullptr) << name;
    // The controller is read on the next line, so a missing animator has to end the test here.
    ASSERT_NE(popUp->GetComponent<engine::Animator>(), nullptr) << name;
    // The index is 0 or more when the controller has the parameter; a negative one means that the
    // pop-up has no "tClose" to be closed by.
    EXPECT_GE(popUp->GetComponent<engine::Animator>()->controller()->FindParameter("tClose"), 0) << name;
  }
  GameObject* message = GameObject::FindAllByName("PopUpMessage").front();
  EXPECT_NE(message->transform()->Find("AnimationHolder/Body/HeaderHolder/TextHeader"), nullptr);
  EXPECT_NE(message->transform()->Find("AnimationHolder/Body/ContentHolder/TextBG/TextMessage"), nullptr);
  // PopUpLevelCompleted has its next-room button under this same path; PopUpWIN must have none.
  EXPECT_EQ(GameObject::FindAllByName("PopUpWIN").front()->transform()->Find("AnimationHolder/Body/btnNextLevel"),
            nullptr);

  // Back to front: HUD, tutorial overlay, blocker, pop-ups.
  const int hud = LayerOfCanvas("Canvas/btnPause"), blocker = LayerOfCanvas("Canvas/BlockAll");
  EXPECT_LT(hud, engine::SortingLayers::NameToID("UI"));
  EXPECT_LT(engine::SortingLayers::NameToID("UI"), blocker);
  EXPECT_LT(blocker, LayerOfCanvas("Canvas/PopUps"));
}

TEST_F(RoomSceneBuild, DirtLiesOnTheLayerOfItsToolsSlot) {
  Start();
  // Slots count from 1 and the array from 0: slot 1 is tools[0], the Duster.
  const std::array<std::string, 3> tools{"Duster", "Brush", "Sponge"};
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(Tool(slot)->gameObject()->name, tools[slot - 1]);
  for (const char* name : {"Cobweb", "Dirt", "Stain"}) {
    // Each kind of dirt belongs to one slot: Cobweb to 1, Dirt to 2, Stain to 3. A Stain therefore
    // has to lie on "Tool3Interact", and a change in the order of the tools must be followed by
    // these layers.
    const int slot = std::string(name) == "Cobweb" ? 1 : std::string(name) == "Dirt" ? 2 : 3;
    for (GameObject* dirt : GameObject::FindAllByName(name))
      EXPECT_EQ(dirt->layer, engine::Layers::NameToLayer("Tool" + std::to_string(slot) + "Interact")) << name;
  }
  EXPECT_EQ(RoomScene::ToolActionsLeft, (std::array<int, 3>{2, 2, 2}));
}

TEST_F(RoomSceneBuild, TutorialPointsAtRoomOnesLessons) {
  // The tutorial has to be still to come, since the test reads its places from Tutorial::Instance.
  Start({.room = 1, .tutorialDone = false});
  const Tutorial* tutorial = Tutorial::Instance;
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->F1Start, Find("Canvas/Tool01"));
  EXPECT_NE(tutorial->F1Start->transform()->Find("Tool01Mask"), nullptr);
  EXPECT_EQ(tutorial->F1End->name, "A2");
  EXPECT_EQ(tutorial->F2Start->name, "A23");
  // The first child of a start anchor is the item lying on it. Giving the blanket or the candle
  // another start anchor in room 1 means moving the tutorial's place too.
  EXPECT_EQ(tutorial->F2Start->transform()->GetChild(0)->gameObject()->name, "Blanket_A");
  EXPECT_EQ(tutorial->F3Start->name, "A24");
  EXPECT_EQ(tutorial->F3Start->transform()->GetChild(0)->gameObject()->name, "Candle");
  EXPECT_EQ(tutorial->F3End->name, "E8");
  // Only the place inside btnHints is fixed, not which of its descendants is used.
  EXPECT_TRUE(tutorial->F4Start->transform()->IsChildOf(Find("btnHints")->transform()));
  EXPECT_NE(Find("TutorialOverlay/HandPointer"), nullptr);
}

TEST_F(RoomSceneBuild, ItemTemplatesCarryPictureColliderAndItem) {
  Start();
  struct Case {
    const char* path;
    const char* art;
  };
  // The same item name can lead to different art: Drawer has a picture of its own in room 1, while
  // room 2 takes the one without a room folder.
  for (const Case& c : {Case{"Items/Room1/Drawer", "Room1/Drawer"}, Case{"Items/Room2/Drawer", "Drawer"},
                        Case{"Items/Room4/Picture1", "Room4/Picture1"}, Case{"Items/Room5/Chandelier", "Chandelier"}}) {
    GameObject* made = engine::Resources::Instantiate(c.path);
    ASSERT_NE(made, nullptr) << c.path;
    EXPECT_EQ(made->GetComponent<engine::SpriteRenderer>()->sprite.art, c.art);
    EXPECT_EQ(made->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
    // The collider is as large as the sprite, so the area that answers a touch matches the picture
    // drawn.
    EXPECT_EQ(made->GetComponent<engine::BoxCollider2D>()->size, made->GetComponent<engine::SpriteRenderer>()->sprite.size);
    EXPECT_NE(made->GetComponent<Item>(), nullptr);
    GameObject::Destroy(made);
  }
  GameObject* chandelier = engine::Resources::Instantiate("Items/Room8/Chandelier");
  // Guards the GetChild(0) calls below. The child bears its parent's name, so a search by
  // "Chandelier" alone could meet either of them.
  ASSERT_GT(chandelier->transform()->childCount(), 0);
  EXPECT_EQ(chandelier->transform()->GetChild(0)->gameObject()->name, "Chandelier");
  EXPECT_NE(chandelier->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>(), nullptr);
  // Capture starts just before the two paths that must be refused: a room outside 1 to 8, and a
  // name with a further path in it. Both give null.
  const sr_test::LogCapture logCapture;
  EXPECT_EQ(engine::Resources::Instantiate("Items/Room9/Cup"), nullptr);
  EXPECT_EQ(engine::Resources::Instantiate("Items/Room1/../Cup"), nullptr);
  EXPECT_TRUE(engine::Debug::Contains("\"Items/Room1/../Cup\" is not Items/Room<1-8>/<name>", engine::LogLevel::Error));
}

TEST_F(RoomSceneBuild, HintImagesOfTheChandelierIncludeItsHalo) {
  Start({.room = 4});
  GameObject* hint = GameObject::FindAllByName("HLP_Chandelier").front();
  const auto& sprites = Find("Main Camera")->GetComponent<RoomScene>()->HintSprites;
  const auto* halo = hint->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
  // The halo is a child with its own renderer. A list gathered from the hint objects alone would
  // miss it, and it must also be on the "HINT" layer by itself, beside its parent.
  EXPECT_NE(std::find(sprites.begin(), sprites.end(), halo), sprites.end());
  EXPECT_EQ(halo->sortingLayerName(), "HINT");
}

// The middle of the top edge is the banner's (the local test network's
// strip, 600 x 56): no HUD piece may lie there, the opened menu included.
TEST_F(RoomSceneBuild, HudKeepsTheBannerStripFree) {
  Start();
  Tap("Canvas/btnMenu");
  Wait(0.5f);
  // The menu is one of the pieces measured below; if it had not opened, its closed position would
  // be checked instead.
  ASSERT_TRUE(RoomScene::bMoreOptionsMenu);
  // The view is 10 world units high for 720 canvas units, so the strip's half width of 300 becomes
  // about 4.17 and its lower edge, 360 - 56 = 304, about 4.22.
  const float unit = 10.0f / 720.0f;  // world units per canvas unit
  for (const char* path : {"Canvas/btnPause", "Canvas/btnMenu", "Canvas/TimeLeft", "Canvas/MoreOptionsMenu",
                           "Canvas/Tasks", "Canvas/btnHints", "Canvas/btnSound"}) {
    const auto corners = Find(path)->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. One of three is enough: the piece
    // ends left of the strip, begins right of it, or stays below it. The 1e-4 lets a piece that
    // exactly touches the edge pass despite rounding.
    const bool clear = corners[2].x <= -300 * unit + 1e-4f || corners[0].x >= 300 * unit - 1e-4f ||
                       corners[2].y <= (360 - 56) * unit + 1e-4f;
    EXPECT_TRUE(clear) << path << " reaches into the banner's strip";
  }
}

// What lies on top of the room: the HUD along the top, the tool column and
// the bin. No anchor of any room may sit under them, or its item could not
// be reached.
TEST_F(RoomSceneBuild, HudToolsAndBinLeaveEveryAnchorOfEveryRoomFree) {
  for (int room = 1; room <= 8; ++room) {
    Start({.room = room});
    // These pointers belong to the current room's world, so the list is made anew for each room
    // and not used after the reset at the loop's end.
    std::vector<const engine::RectTransform*> covers;
    for (const char* path : {"Canvas/btnPause", "Canvas/btnMenu", "Canvas/TimeLeft", "Canvas/Tasks", "Canvas/btnSound",
                             "Canvas/btnHints", "Canvas/Tool01", "Canvas/Tool02", "Canvas/Tool03", "Canvas/Bin"})
      covers.push_back(Find(path)->GetComponent<engine::RectTransform>());
    // Loads this room's item table. Going through the table checks every anchor an item could
    // start on, and not just the one it was put on in this run.
    ItemsData::Init(room);
    for (const auto& [key, record] : *ItemsData::ActiveRoom) {
      std::vector<std::string> anchors = SplitDroppingEmpty(record.START_POS_ANCHORS);
      // An item without an end anchor has an empty string here, which would otherwise be looked up
      // as a name.
      if (!record.END_POS_ANCHOR.empty()) anchors.push_back(record.END_POS_ANCHOR);
      for (const std::string& name : anchors) {
        GameObject* anchor = Find("ImageBG/Room" + std::to_string(room) + "/" + name);
        // A missing anchor ends the whole test, as its position is needed below.
        ASSERT_NE(anchor, nullptr) << "room " << room << " has no anchor " << name;
        for (const auto* cover : covers)
          EXPECT_FALSE(cover->ContainsWorldPoint(At(anchor).xy()))
              << "room " << room << ": " << cover->gameObject()->name << " covers " << name << " (" << key << ")";
      }
    }
    // The world goes first and the settings store is closed after it, so the next room starts with
    // neither left over.
    game_.reset();
    engine::Settings::Close();
  }
}

}  // namespace
}  // namespace scene_test
