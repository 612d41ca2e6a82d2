// RoomSceneFixture: the real game started headless as the app starts it
// (GameSetup::Start: the scenes, the templates, the surviving managers and
// the "Room" scene), on an in-memory settings store, the local test ad
// networks in a chosen mode and the repository's room layouts. Input goes in as a backend sends
// it (sr_test::InputDriver); helpers find scene objects and wait on game
// time. Tests pick the room, the ad mode and whether the tutorial is done.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "frontend/EscapeButtonManager.h"
#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/TestAdNetworkScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/input/CameraView.h"
#include "platform/input/Input.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "room/RunState.h"
#include "room/Tutorial.h"
#include "scenes/GameSetup.h"
#include "scenes/RoomLayout.h"
#include "scenes/bot/BotPlanner.h"
#include "state/GameData.h"
#include "state/ItemsData.h"
#include "support/game/GameWorld.h"
#include "support/InputDriver.h"

namespace scene_test {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

struct RoomOptions {
  int room = 1;
  bool tutorialDone = true;
  bool relaxed = false;  // the stored "RelaxedMode" switch the room starts with
  bool tapToPlace = false;  // the stored "TapToPlace" switch
  engine::ads::TestAdMode ads = engine::ads::TestAdMode::Fill;
  std::filesystem::path layouts{};  // empty: the repository's room layouts
  int screenWidth = 1280, screenHeight = 720;  // the screen the room is built on
};

class RoomSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetMinimumEcho(engine::LogLevel::Error); }
  void TearDown() override {
    game_.reset();
    engine::Settings::Close();
    engine::ads::AdNetworks::Uninstall();
    engine::Debug::SetMinimumEcho(engine::LogLevel::Info);
  }

  // Starts the game in a room and lets its 2 s start wait run out.
  void Start(const RoomOptions& options = {}) {
    Launch(options);
    Wait(2.1f);
    ASSERT_FALSE(RoomScene::bPause) << "the room should be running after its start wait";
  }
  // Starts the game as the app does, asking for the room's scene, and nothing more.
  void Launch(const RoomOptions& options) {
    engine::Settings::OpenInMemory();
    if (options.tutorialDone) engine::Settings::SetInt("TUTORIAL", 1);
    if (options.relaxed) engine::Settings::SetInt("RelaxedMode", 1);
    if (options.tapToPlace) engine::Settings::SetInt("TapToPlace", 1);
    RunState::Reset();
    engine::ads::AdNetworks::InstallTestNetworks(options.ads);
    RoomLayout::SetFolder(options.layouts.empty() ? std::filesystem::path(SR_SOURCE_DIR) / "assets" / "layouts" : options.layouts);
    engine::Random::Seed(7);
    game_ = std::make_unique<sr_test::GameWorld>();
    engine::Screen::SetSize(options.screenWidth, options.screenHeight, 1.0f);
    input_ = std::make_unique<sr_test::InputDriver>(game_->world);
    input_->pointerId = 1;
    GameSetup::Start("Room", options.room, false);
  }

  void Wait(float seconds) {
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) game_->world.Step(kFrame);
  }
  // Steps until done() or the time is up; false when it never came.
  bool WaitFor(const std::function<bool()>& done, float seconds = 10) {
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0; --frames) {
      if (done()) return true;
      game_->world.Step(kFrame);
    }
    return done();
  }

  static GameObject* Find(const std::string& path) { return GameObject::Find(path); }
  static GameObject* PopUp(const std::string& name) { return Find("Canvas/PopUps/" + name); }
  static std::string TextOf(const std::string& path) {
    GameObject* object = Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }
  static bool Blocked() { return Find("Canvas/BlockAll")->GetComponent<engine::CanvasGroup>()->blocksRaycasts; }

  // The live item of that name under the room picture, or nullptr.
  static Item* ItemNamed(const std::string& name) {
    for (GameObject* o : GameObject::FindAllByName(name))
      if (auto* item = o->GetComponent<Item>(); item && item->enabled() && !o->IsDestroyed() &&
                                                o->transform()->IsChildOf(Find("ImageBG")->transform()))
        return item;
    return nullptr;
  }
  static CleaningTool* Tool(int slot) {
    return Find("Tool0" + std::to_string(slot) + "Mask")->GetComponentInChildren<CleaningTool>();
  }
  static Vector3 At(GameObject* object) { return object->transform()->position(); }
  static Vector3 At(const std::string& path) { return At(Find(path)); }

  // A tap on a button or an object, through the input queue.
  void Tap(const std::string& path) { input_->tap(At(path)); }
  void Tap(GameObject* object) { input_->tap(At(object)); }
  // Presses at `press`, drags so that `carried` ends at `to`, and lets go.
  void DragFrom(Vector3 press, GameObject* carried, Vector3 to) {
    const engine::Vector2 down = sr_test::InputDriver::ToScreen(press);
    input_->press(down);
    const engine::Vector2 finger = down + engine::Vector2{0, 20};  // past the drag threshold
    input_->move(finger);
    const Vector3 grip = At(carried) - engine::ScreenToWorldPoint(finger, 100);
    const engine::Vector2 end = sr_test::InputDriver::ToScreen(to - Vector3{grip.x, grip.y, 0});
    for (int i = 1; i <= 6; ++i) input_->move(finger + (end - finger) * (static_cast<float>(i) / 6.0f));
    input_->release(end);
  }
  void DragTo(GameObject* object, Vector3 to) { DragFrom(At(object), object, to); }

  // Plays the room to its end with the bot's planner choosing the moves and
  // this test's finger making them; false when it stalls first.
  // byTaps: every drag is a tap that lifts the thing and a tap where it goes.
  bool ClearRoomWithPlanner(float seconds = 240, bool byTaps = false) {
    BotPlanner planner;
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0;) {
      if (GameData::CompletedTasks >= GameData::TotalTasks) return true;
      const BotAction action = planner.Next();
      if (action.kind == BotAction::Kind::None || RoomScene::bPause || Blocked()) {
        Wait(0.25f);
        frames -= 15;
        continue;
      }
      if (action.kind == BotAction::Kind::Tap) {
        input_->tap(action.from);
      } else if (byTaps) {
        input_->tap(action.from);
        Wait(0.1f);
        input_->tap(action.to);
      } else {
        DragFrom(action.from, action.carried.get(), action.to);
      }
      WaitFor([] { return CleaningTool::activeToolNo == 0; });
      Wait(0.1f);
      frames -= 30;
    }
    return false;
  }

  // Closes the full-screen test advert as a player would, once it can be closed.
  bool CloseAdvert() {
    if (!WaitFor([] { return Find("TestAdPage/TestAdClose") != nullptr; }, 40)) return false;
    Tap("TestAdPage/TestAdClose");
    return WaitFor([] { return Find("TestAdPage") == nullptr; }, 2);
  }

  // The object under an anchor of the room picture ("A14"), or nullptr.
  static GameObject* OnAnchor(const std::string& anchor) {
    GameObject* a = Find("ImageBG/Room" + std::to_string(RoomScene::selectedRoom) + "/" + anchor);
    return a && a->transform()->childCount() > 0 ? a->transform()->GetChild(0)->gameObject() : nullptr;
  }
  static Vector3 Anchor(const std::string& anchor) {
    return At("ImageBG/Room" + std::to_string(RoomScene::selectedRoom) + "/" + anchor);
  }

  std::unique_ptr<sr_test::GameWorld> game_;
  std::unique_ptr<sr_test::InputDriver> input_;
};

}  // namespace scene_test
