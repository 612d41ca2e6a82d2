// The room set-up: one task and one item per catalogue entry, hint images
// only for items with a place or a turn (under the right hint anchors, on
// the hint layer, never touchable), the tools and their clean counts, the
// picture, the pruning of other rooms and scene-made anchor children, the
// screen fit, and what becomes of a room whose content is partly missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RoomFixture.h"
#include "platform/core/Layers.h"

using namespace room_test;
using engine::GameObject;
using engine::Vector3;

namespace {

// The one live object of that name under the picture container (not a hint copy).
GameObject* RoomItem(GameObject* imageBG, const std::string& name, const std::string& anchor) {
  for (GameObject* o : GameObject::FindAllByName(name))
    if (o->transform()->IsChildOf(imageBG->transform()) && o->transform()->parent()->gameObject()->name == anchor)
      return o;
  return nullptr;
}

GameObject* Only(const std::string& name) {
  auto found = GameObject::FindAllByName(name);
  return found.size() == 1 ? found[0] : nullptr;
}

}  // namespace

class RoomSetup : public RoomFixture {};

TEST_F(RoomSetup, EveryEntryOfRoomOneIsOneTaskAndOneItem) {
  Build();
  RunFor(kFrame);
  EXPECT_EQ(GameData::TotalTasks, 24);
  EXPECT_EQ(GameData::CompletedTasks, 0);
  EXPECT_EQ(scene->txtAllTasks->text, "24");
  EXPECT_EQ(scene->txtCompletedTasks->text, "0");
  EXPECT_EQ(imageBG->GetComponentsInChildren<Item>().size(), 24u);
  EXPECT_EQ(GameData::CurrentLevel, 1);
  EXPECT_EQ(GameData::TimeLeft, 285);
  EXPECT_EQ(scene->imgHintsLeft->sprite, scene->hintsLeft[3]);
  EXPECT_FALSE(engine::Input::multiTouchEnabled);
  EXPECT_EQ(scene->LevelBg->sprite.art, "Room1");
  auto* hintPicture = helpImageBG->transform()->Find("BG")->gameObject()->GetComponent<engine::Image>();
  EXPECT_EQ(hintPicture->sprite.art, "Room1");
  EXPECT_TRUE(hintPicture->enabled);
  EXPECT_EQ(scene->LevelBg->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(),
            engine::Vector2(0, -50));
  EXPECT_FLOAT_EQ(Item::TopBorder, 4.03f);
  EXPECT_FLOAT_EQ(Item::LeftBorder, -3.75f);
}

TEST_F(RoomSetup, TheLevelWaitsTwoSecondsBeforeItRuns) {
  Build();
  RunFor(1.9f);
  EXPECT_TRUE(RoomScene::bPause);
  RunFor(0.2f);
  EXPECT_FALSE(RoomScene::bPause);
}

TEST_F(RoomSetup, ItemsCarryTheirCatalogueValues) {
  Build();
  RunFor(kFrame);
  // "Cobweb*2": a duster's cobweb at A2, 30 x 30, on slot 1's layer, its anchor lifted on z.
  GameObject* cobweb2 = RoomItem(imageBG, "Cobweb", "A2");
  ASSERT_NE(cobweb2, nullptr);
  EXPECT_EQ(cobweb2->transform()->localScale(), Vector3(30, 30, 1));
  EXPECT_EQ(cobweb2->transform()->localPosition(), Vector3::Zero());
  EXPECT_EQ(engine::Layers::LayerToName(cobweb2->layer), "Tool1Interact");
  const float plainAnchorZ = Under("ImageBG/Room1/A15")->transform()->position().z;
  EXPECT_NEAR(cobweb2->transform()->parent()->position().z - plainAnchorZ, 0.1f, 1e-4f);
  EXPECT_EQ(cobweb2->GetComponent<Item>()->itemActionType, ItemActionType::clean);

  // "Cobweb*1" starts at A1 or A3, turned -45; END_ROT -999 means its start rotation.
  GameObject* cobweb1 = RoomItem(imageBG, "Cobweb", "A1");
  if (!cobweb1) cobweb1 = RoomItem(imageBG, "Cobweb", "A3");
  ASSERT_NE(cobweb1, nullptr);
  const std::string other = cobweb1->transform()->parent()->gameObject()->name == "A1" ? "A3" : "A1";
  EXPECT_EQ(RoomItem(imageBG, "Cobweb", other), nullptr);
  EXPECT_FLOAT_EQ(cobweb1->transform()->localAngle(), -45);
  EXPECT_FLOAT_EQ(cobweb1->GetComponent<Item>()->endRotation, -45);

  EXPECT_EQ(engine::Layers::LayerToName(RoomItem(imageBG, "Stain", "A6")->layer), "Tool3Interact");
  EXPECT_EQ(engine::Layers::LayerToName(RoomItem(imageBG, "Dirt", "A8")->layer), "Tool2Interact");
  EXPECT_EQ(RoomScene::ToolActionsLeft, (std::array<int, 3>{2, 2, 2}));

  Item* picture = RoomItem(imageBG, "Picture1", "A15")->GetComponent<Item>();
  EXPECT_FLOAT_EQ(picture->startRotation, -25);
  EXPECT_FLOAT_EQ(picture->endRotation, 0.01f);  // a real end rotation, not the sentinel
  EXPECT_EQ(picture->EndPosition, nullptr);       // turned in place: no end anchor

  Item* drawer = RoomItem(imageBG, "Drawer", "A11")->GetComponent<Item>();
  EXPECT_EQ(drawer->DepnedentItemsList, "Benkica;Sweater;Sock2;Sock1;Shorts");

  Item* benkica = RoomItem(imageBG, "Benkica", "A20")->GetComponent<Item>();
  EXPECT_EQ(benkica->itemHolder, "Drawer");
  EXPECT_TRUE(benkica->destroyWithItemHolder);
  EXPECT_FLOAT_EQ(benkica->endScaleFactor, 0.7f);
  EXPECT_EQ(benkica->EndPosition, Under("ImageBG/Room1/E4")->transform());
  EXPECT_EQ(benkica->StartPosition, Vector3::Zero()) << "kept in its start anchor's space";
  EXPECT_EQ(benkica->itemActionType, ItemActionType::move);
}

TEST_F(RoomSetup, ToolsGoIntoTheirSlotsWithTheirNumbers) {
  Build();
  RunFor(kFrame);
  EXPECT_EQ(scene->tools, (std::array<ToolType, 3>{ToolType::duster, ToolType::brush, ToolType::sponge}));
  const char* holders[] = {"Tool01Mask", "Tool02Mask", "Tool03Mask"};
  const ToolType types[] = {ToolType::duster, ToolType::brush, ToolType::sponge};
  for (int slot = 1; slot <= 3; ++slot) {
    engine::Transform* holder = Under(holders[slot - 1])->transform();
    ASSERT_EQ(holder->childCount(), 1) << holders[slot - 1];
    auto* tool = holder->GetChild(0)->gameObject()->GetComponent<CleaningTool>();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->ToolNo, slot);
    EXPECT_EQ(tool->toolType, types[slot - 1]);
    EXPECT_EQ(tool->transform()->localScale(), Vector3::One());
  }
}

TEST_F(RoomSetup, HintImagesShowPlacesAndTurnsOnly) {
  Build();
  RunFor(kFrame);
  struct Hint {
    const char* name;
    const char* anchor;
    float angle;
  };
  // Turned items and the drawer (open, for what goes into it) at their start
  // anchor, placed and changed ones at their end anchor, tidy names.
  const Hint expected[] = {
      {"HLP_Drawer", "A11", 90},
      {"HLP_Pillow_B", "E2", 0.01f},   {"HLP_Knob_B", "E5", 0.01f},    {"HLP_Blanket_B", "E7", 0.01f},
      {"HLP_LampShade_B", "E9", -90},  {"HLP_Candle", "E8", 0.01f},    {"HLP_Picture1", "A15", 0.01f},
      {"HLP_Picture2", "A16", 0.01f},  {"HLP_Picture3", "A14", 0.01f}, {"HLP_Rocket", "E12", 90},
      {"HLP_PalmTree", "E6", 0},       {"HLP_BabyMonitor", "E14", 0},  {"HLP_PictureFrame", "E15", 0.01f},
  };
  EXPECT_EQ(scene->HintSprites.size(), std::size(expected));
  for (const Hint& h : expected) {
    SCOPED_TRACE(h.name);
    GameObject* hint = Only(h.name);
    ASSERT_NE(hint, nullptr);
    engine::Transform* anchor = hint->transform()->parent();
    EXPECT_EQ(anchor->gameObject()->name, h.anchor);
    EXPECT_EQ(anchor->parent()->gameObject()->name, "Room1");
    EXPECT_EQ(anchor->parent()->parent()->gameObject(), helpImageBG);
    EXPECT_FLOAT_EQ(hint->transform()->localAngle(), h.angle);
    auto* renderer = hint->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sortingLayerName(), "HINT");
    EXPECT_EQ(engine::Layers::LayerToName(hint->layer), "HINT");
    EXPECT_EQ(renderer->color.a, 0);
    EXPECT_NE(std::find(scene->HintSprites.begin(), scene->HintSprites.end(), renderer), scene->HintSprites.end());
    EXPECT_FALSE(hint->GetComponent<engine::Collider2D>()->enabled);
    EXPECT_FALSE(hint->GetComponent<Item>()->enabled());
  }
  // Dirt and what goes into the drawer have no hint.
  for (const char* none : {"HLP_Cobweb", "HLP_Stain", "HLP_Dirt", "HLP_Sweater", "HLP_Sock1"})
    EXPECT_TRUE(GameObject::FindAllByName(none).empty()) << none;
  EXPECT_FALSE(helpImageBG->activeSelf());
  EXPECT_EQ(scene->HintBg->alpha, 0);
}

TEST_F(RoomSetup, HintImagesAreScaledByTheEndScaleFactor) {
  Build();
  RunFor(kFrame);
  EXPECT_EQ(Only("HLP_Pillow_B")->transform()->localScale(), Vector3(35, 35, 1));
  EXPECT_EQ(Only("HLP_Picture1")->transform()->localScale(), Vector3(45, 45, 1));
}

TEST_F(RoomSetup, OtherRoomsAndSceneMadeAnchorChildrenAreCleared) {
  Build();
  RunFor(kFrame);
  RunFor(kFrame);  // removals take effect at the end of the frame
  EXPECT_EQ(imageBG->transform()->Find("Room2"), nullptr);
  EXPECT_EQ(helpImageBG->transform()->Find("Room2"), nullptr);
  EXPECT_NE(imageBG->transform()->Find("BG"), nullptr);
  EXPECT_TRUE(GameObject::FindAllByName("SceneMade").empty());
  // What the set-up attached stays.
  EXPECT_EQ(imageBG->GetComponentsInChildren<Item>().size(), 24u);
}

TEST_F(RoomSetup, AlternativePlacesAndTheChandelierLight) {
  Build(4);
  RunFor(kFrame);
  EXPECT_EQ(GameData::TimeLeft, 240);
  EXPECT_EQ(scene->LevelBg->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(),
            engine::Vector2(0, 58));
  Item* cactus = RoomItem(imageBG, "Cactus", "A22")->GetComponent<Item>();
  ASSERT_EQ(cactus->alternativeEndPositions.size(), 1u);
  EXPECT_EQ(cactus->alternativeEndPositions[0], Under("ImageBG/Room4/E10")->transform());
  EXPECT_EQ(cactus->EndPosition, Under("ImageBG/Room4/E9")->transform());
  EXPECT_EQ(cactus->alternativePrefabsName, ItemsData::Room4.Find("Cactus*1")->PREFAB2);

  // The chandelier's hint brings its light along onto the hint layer.
  GameObject* hint = Only("HLP_Chandelier");
  ASSERT_NE(hint, nullptr);
  auto* light = hint->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(light->sortingLayerName(), "HINT");
  EXPECT_NE(std::find(scene->HintSprites.begin(), scene->HintSprites.end(), light), scene->HintSprites.end());
  EXPECT_EQ(Lines("SP SL"), 1);
}

TEST_F(RoomSetup, TheScreenFitFollowsTheAspect) {
  struct Case {
    int w, h;
    float f;
  };
  for (const Case& c : {Case{1280, 720, 1.0f}, Case{1024, 768, 0.9688889f}, Case{1440, 720, 1.0155555f}})
    EXPECT_FLOAT_EQ(RoomScene::ScreenFitFactor(c.w, c.h), c.f) << c.w << "x" << c.h;
  engine::Screen::SetSize(1024, 768, 1);
  Build();
  RunFor(kFrame);
  EXPECT_FLOAT_EQ(imageBG->transform()->localScale().x, 0.9688889f);
  EXPECT_FLOAT_EQ(helpImageBG->transform()->localScale().y, 0.9688889f);
}

// Missing content is logged and skipped; what is left is a level that can
// still be cleared: the count holds only the items that were made.
TEST_F(RoomSetup, MissingContentIsLoggedAndLeftOut) {
  missingAnchors = {"A24"};            // Candle's only start anchor
  missingTemplates = {"Knob_A"};       // no template for the knob
  missingHintAnchors = {"E15"};        // the picture frame's hint place
  noToolHolder2 = true;                // no slot for the brush
  Build();
  RunFor(kFrame);
  EXPECT_EQ(GameData::TotalTasks, 22);
  EXPECT_EQ(scene->txtAllTasks->text, "22");
  EXPECT_EQ(imageBG->GetComponentsInChildren<Item>().size(), 22u);
  EXPECT_EQ(scene->HintSprites.size(), 10u);  // no hint for the candle, the knob or the picture frame
  EXPECT_NE(RoomItem(imageBG, "PictureFrame", "A13"), nullptr);  // the item itself is there
  EXPECT_TRUE(engine::Debug::Contains("item Candle left out", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Debug::Contains("item Knob_A left out", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Debug::Contains("no hint for PictureFrame", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Debug::Contains("no tool holder Tool02Mask", engine::LogLevel::Error));
  EXPECT_EQ(Under("Tool01Mask")->transform()->childCount(), 1);
}

struct TutorialCase {
  const char* why;
  bool finishedBefore;  // "TUTORIAL" stored as 1
  bool testSwitch;      // GameData::TestTutorial
  bool runs;
};

class RoomTutorialChoice : public RoomFixture, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(RoomTutorialChoice, TheTutorialRunsWhenNeverFinishedOrForced) {
  const TutorialCase& c = GetParam();
  if (!c.finishedBefore) engine::Settings::DeleteKey("TUTORIAL");
  GameData::TestTutorial = c.testSwitch;
  withTutorial = true;
  Build();
  RunFor(kFrame);
  EXPECT_EQ(TutorialState::bTutorial, c.runs);
  EXPECT_EQ(tutorial->enabled(), c.runs);
  RunFor(2.1f);
  EXPECT_EQ(GameData::TimeLeft, 285 - (c.runs ? 0 : 1));  // the clock stands still during the tutorial
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomTutorialChoice,
                         ::testing::Values(TutorialCase{"finished", true, false, false},
                                           TutorialCase{"never finished", false, false, true},
                                           TutorialCase{"forced by the test switch", true, true, true}),
                         [](const auto& info) { return std::string(info.param.runs ? "Runs" : "Off") + std::to_string(info.index); });
