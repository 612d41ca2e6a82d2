// RoomFixture: a small "Room" scene built by hand around the real room
// controller and timer: the picture container and the hint layer with the
// anchors the chosen room's catalogue names (plus a stray "Room2" group and
// a scene-made child on every anchor, which the set-up must clear), the HUD
// pieces the controller writes to, a MenuManager with pop-ups that open and
// close at once, the input blocker, the tool holders and plain item and
// tool templates (an Item, a box collider and a sprite renderer). Tests can
// leave pieces out (missingAnchors, missingTemplates, noToolHolder) and add
// the real AdsManager over the local test networks.
//
// Animators answer through trigger recorders (support/TriggerRecorder), so
// a test reads the last trigger as the state.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/Menu.h"
#include "frontend/MenuManager.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/TestAdNetworkScreen.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promo/AdsManager.h"
#include "room/CleaningTool.h"
#include "room/GameTimer.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "room/RunState.h"
#include "room/Tutorial.h"
#include "state/GameData.h"
#include "state/ItemNames.h"
#include "state/ItemsData.h"
#include "state/TutorialState.h"
#include "support/LogCapture.h"
#include "support/TriggerRecorder.h"
#include "support/game/GameWorld.h"

namespace room_test {

using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

using sr_test::TriggerRecorder;

// Every anchor name a room's catalogue uses, start and end.
inline std::set<std::string> CatalogueAnchors(int room) {
  ItemsData::Init(room);
  std::set<std::string> names;
  for (const auto& [key, record] : *ItemsData::ActiveRoom) {
    for (const auto& a : SplitKeepingEmpty(record.START_POS_ANCHORS)) names.insert(a);
    if (!record.END_POS_ANCHOR.empty()) names.insert(record.END_POS_ANCHOR);
    for (const auto& a : SplitDroppingEmpty(record.END_POS_ANCHOR2)) names.insert(a);
  }
  return names;
}

class RoomFixture : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    engine::Debug::ClearLines();
    engine::Settings::OpenInMemory();
    engine::Settings::SetInt("TUTORIAL", 1);  // no tutorial unless a test asks for it
    engine::Random::Seed(11);
    engine::SpriteCatalog::Clear();
    RunState::Reset();
  }
  void TearDown() override {
    engine::ads::AdNetworks::Uninstall();
  }

  // What a test may leave out of the scene before Build.
  std::set<std::string> missingAnchors;      // start/end anchors left out of the room group
  std::set<std::string> missingHintAnchors;  // anchors left out of the hint layer
  std::set<std::string> missingTemplates;    // item names without a template
  bool noToolHolder2 = false;                // "Tool02Mask" left out
  bool withTutorial = false;                 // the camera carries a (switched off) Tutorial

  void Build(int room = 1) {
    RoomScene::selectedRoom = room;
    const std::set<std::string> anchors = CatalogueAnchors(room);
    engine::SpriteCatalog::Register("BGCompressed/Room" + std::to_string(room),
                                    engine::Sprite::FromArt("Room" + std::to_string(room), 12.8f, 8.4f));
    RegisterTemplates();

    engine::BuildScope build;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    scene = camera->AddComponent<RoomScene>();
    timer = camera->AddComponent<GameTimer>();
    if (withTutorial) {
      tutorial = camera->AddComponent<Tutorial>();
      tutorial->SetEnabled(false);
      // Every lesson needs a place or the room skips the tutorial; these
      // tests never play a lesson (there is no hand), so any object will do.
      for (GameObject** place : {&tutorial->F1Start, &tutorial->F1End, &tutorial->F2Start, &tutorial->F3Start,
                                 &tutorial->F3End, &tutorial->F4Start})
        *place = camera;
    }

    // The picture container and the hint layer, each with "BG" and groups of anchors.
    GameObject* canvasRoom = Ui("CanvasRoom", nullptr);
    canvasRoom->AddComponent<engine::Canvas>();
    imageBG = Ui("ImageBG", canvasRoom);
    scene->LevelBg = Ui("BG", imageBG)->AddComponent<engine::Image>();
    GameObject* canvasHint = Ui("CanvasHint", nullptr);
    canvasHint->AddComponent<engine::Canvas>();
    helpImageBG = Ui("HelpImageBG", canvasHint);
    scene->HintBg = helpImageBG->AddComponent<engine::CanvasGroup>();
    Ui("BG", helpImageBG)->AddComponent<engine::Image>()->enabled = false;
    for (GameObject* container : {imageBG, helpImageBG}) {
      const auto& leftOut = container == imageBG ? missingAnchors : missingHintAnchors;
      for (int r : {room, room == 2 ? 3 : 2}) {
        GameObject* group = GameObject::Create("Room" + std::to_string(r), container->transform());
        group->SetActive(r == room);
        float x = -5;
        for (const auto& name : anchors) {
          if (leftOut.count(name)) continue;
          GameObject* anchor = GameObject::Create(name, group->transform());
          anchor->tag = "ANCHOR";
          anchor->transform()->SetLocalPosition({x += 0.2f, 1, 0});
          GameObject::Create("SceneMade", anchor->transform());
        }
      }
    }
    GameObject::Create("TopLeftBorder")->transform()->SetLocalPosition({-3.75f, 4.03f, 0});

    // The HUD canvas: pop-ups, blocker, tool holders, texts and buttons.
    GameObject* canvas = Ui("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    menus = canvas->AddComponent<MenuManager>();
    scene->menuManager = menus;
    scene->PopUpPause = PopUp("PopUpPause", canvas);
    scene->PopUpLevelCompleted = PopUp("PopUpLevelCompleted", canvas);
    scene->PopUpLevelFailed = PopUp("PopUpLevelFailed", canvas);
    scene->PopUpWatchVideoForTime = PopUp("PopUpWatchVideoForTime", canvas);
    scene->PopUpWIN = PopUp("PopUpWIN", canvas);
    scene->PopUpCrossPromotion = PopUp("PopUpCrossPromotion", canvas);
    scene->PopUpVideoNotAvailable = PopUp("PopUpMessage", Ui("PopUps", canvas));
    // Left unwired: the controller looks it up by name. (The pop-ups here open
    // at once and would let go of "Canvas/BlockAll" at once too.)
    blocker = Ui("ForegroundBlockAll", canvas)->AddComponent<engine::CanvasGroup>();
    blocker->blocksRaycasts = false;
    for (const char* holder : {"Tool01Mask", "Tool02Mask", "Tool03Mask"})
      if (!(noToolHolder2 && std::string(holder) == "Tool02Mask")) Ui(holder, Ui(std::string(holder).substr(0, 6), canvas));

    scene->txtAllTasks = Ui("TxtAllTasks", canvas)->AddComponent<engine::Text>();
    scene->txtCompletedTasks = Ui("TxtCompletedTasks", canvas)->AddComponent<engine::Text>();
    scene->animTasks = scene->txtCompletedTasks->gameObject()->AddComponent<engine::Animator>(
        TriggerRecorder({"tTaskCompleted", "tAllTasksCompleted"}));
    GameObject* hintButton = Ui("BtnHints", canvas);
    scene->btnHintsLeft = hintButton->AddComponent<engine::Button>();
    hintButtonFace = hintButton->AddComponent<engine::Image>();
    scene->imgHintsLeft = Ui("ImgHintsLeft", hintButton)->AddComponent<engine::Image>();
    scene->txtHintsLeft = Ui("TxtHintsLeft", hintButton)->AddComponent<engine::Text>();
    for (int i = 0; i < 4; ++i) scene->hintsLeft.push_back(engine::Sprite::FromArt("HintsLeft" + std::to_string(i), 1));
    scene->imgHintsLeftOff = engine::Sprite::FromArt("HintsOff", 1);
    scene->BtnMenuBG = Ui("BtnMenuBG", canvas)->AddComponent<engine::Image>();
    scene->animMoreOptionsMenu = Ui("MoreOptionsMenu", canvas)->AddComponent<engine::Animator>(TriggerRecorder({"tShow", "tHide"}));
    scene->SoundOn = engine::Sprite::FromArt("SoundOn", 1);
    scene->SoundOff = engine::Sprite::FromArt("SoundOff", 1);
    scene->BtnSoundIcon = Ui("BtnSound", canvas)->AddComponent<engine::Image>();

    GameObject* time = Ui("TxtTimeLeft", canvas);
    timer->txtTimeLeft = time->AddComponent<engine::Text>();
    time->AddComponent<engine::Animator>(TriggerRecorder({}, {"bTimerBlink"}));
  }

  // The real ads manager over the local test networks in mode.
  void AddAds(engine::ads::TestAdMode mode) {
    engine::ads::AdNetworks::InstallTestNetworks(mode);
    {
      engine::BuildScope build;
      GameObject::Create("Ads")->AddComponent<AdsManager>();
    }
    RunFor(0.6f);  // the networks load their adverts
  }
  // Plays the rewarded video on screen to its end and closes it (the close
  // button appears once its countdown is over).
  bool WatchVideo() {
    using engine::ads::TestAdNetworkScreen;
    if (!TestAdNetworkScreen::Top()) return false;
    for (int i = 0; i < 60 * 10; ++i) {
      TestAdNetworkScreen::PressClose();
      if (!TestAdNetworkScreen::Top()) {
        RunFor(0.1f);
        return true;
      }
      engine_.world.Step(kFrame);
    }
    return false;
  }

  void RunFor(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) engine_.world.Step(kFrame);
  }
  // Builds the room and lets the 2 s start wait pass.
  void BuildAndPlay(int room = 1) {
    Build(room);
    RunFor(2.1f);
    ASSERT_FALSE(RoomScene::bPause);
  }

  [[nodiscard]] static bool Open(const GameObject* popUp) { return popUp && popUp->activeSelf(); }
  [[nodiscard]] bool Blocked() const { return blocker->blocksRaycasts; }
  [[nodiscard]] GameObject* Under(const std::string& path) const { return GameObject::Find(path); }
  [[nodiscard]] static int Lines(const std::string& text) {
    int n = 0;
    for (const auto& line : engine::Debug::Lines()) n += line.text == text ? 1 : 0;
    return n;
  }

  sr_test::GameWorld engine_;
  RoomScene* scene = nullptr;
  GameTimer* timer = nullptr;
  Tutorial* tutorial = nullptr;
  MenuManager* menus = nullptr;
  GameObject* imageBG = nullptr;
  GameObject* helpImageBG = nullptr;
  engine::Image* hintButtonFace = nullptr;
  engine::CanvasGroup* blocker = nullptr;

 private:
  static GameObject* Ui(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent ? parent->transform() : nullptr);
    o->AddComponent<engine::RectTransform>();
    return o;
  }
  static GameObject* PopUp(const std::string& name, GameObject* parent) {
    GameObject* o = Ui(name, parent);
    o->AddComponent<Menu>();
    o->SetActive(false);
    return o;
  }
  void RegisterTemplates() {
    engine::Resources::RegisterTemplatePrefix("Items/", [this](const std::string& path) -> GameObject* {
      const std::string name = path.substr(path.rfind('/') + 1);
      if (missingTemplates.count(name)) return nullptr;
      GameObject* o = GameObject::Create(name);
      o->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::FromArt(name, engine::Sprite::kItemUnits);
      o->AddComponent<engine::BoxCollider2D>();
      o->AddComponent<Item>();
      if (name == "Chandelier")  // the chandelier's light is a child of its own
        GameObject::Create("Chandelier", o->transform())->AddComponent<engine::SpriteRenderer>();
      return o;
    });
    const std::pair<const char*, ToolType> tools[] = {
        {"Prefabs/Tools/Duster", ToolType::duster}, {"Prefabs/Tools/Brush", ToolType::brush}, {"Prefabs/Tools/Sponge", ToolType::sponge}};
    for (const auto& [path, type] : tools) {
      engine::Resources::RegisterTemplate(path, [type = type](const std::string& p) {
        GameObject* o = Ui(p.substr(p.rfind('/') + 1), nullptr);
        o->AddComponent<CleaningTool>()->toolType = type;
        return o;
      });
    }
  }
};

}  // namespace room_test
