// FrontEndFixture: the real game started headless on one of its entry
// scenes (GameSetup::Start, as the app does), on an in-memory settings
// store that a test may fill first, with the local test ad networks and the
// repository's room layouts. Input goes in as a backend sends it
// (sr_test::InputDriver); helpers wait on game time, find objects and count
// scene loads.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frontend/EscapeButtonManager.h"
#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/ads/AdNetworks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/GameSetup.h"
#include "scenes/RoomLayout.h"
#include "state/GameData.h"
#include "support/game/GameWorld.h"
#include "support/InputDriver.h"

namespace scene_test {

class FrontEndFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::Debug::SetMinimumEcho(engine::LogLevel::Error);
    engine::Settings::OpenInMemory();
    engine::Settings::SetInt("TUTORIAL", 1);
  }
  void TearDown() override {
    if (game_) engine::SceneManager::RemoveSceneLoadedCallback(loadsCallback_);
    game_.reset();
    engine::Settings::Close();
    engine::ads::AdNetworks::Uninstall();
    engine::Input::Reset();
    engine::Debug::SetMinimumEcho(engine::LogLevel::Info);
  }

  // Opens the game on `scene` (with autoplay: the bot from the intro) and
  // runs the frame that builds it.
  void Start(const std::string& scene, engine::ads::TestAdMode ads = engine::ads::TestAdMode::Fill,
             bool autoplay = false) {
    MenuManager::activeMenu.clear();
    MenuManager::bStartInterstitalShown = false;
    SoundManager::soundOn = SoundManager::musicOn = 1;
    EscapeButtonManager::EscapeButonFunctionStack = {};
    RoomScene::bPause = true;
    engine::ads::AdNetworks::InstallTestNetworks(ads);
    RoomLayout::SetFolder(std::string(SR_SOURCE_DIR) + "/assets/layouts");
    engine::Random::Seed(7);
    game_ = std::make_unique<sr_test::GameWorld>();
    input_ = std::make_unique<sr_test::InputDriver>(game_->world);
    loads_.clear();
    loadsCallback_ = engine::SceneManager::AddSceneLoadedCallback([this](const std::string& name) { ++loads_[name]; });
    GameSetup::Start(scene, 1, autoplay);
    Wait(kFrame);
  }

  void Wait(float seconds) {
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) game_->world.Step(kFrame);
  }
  bool WaitFor(const std::function<bool()>& done, float seconds = 5) {
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0; --frames) {
      if (done()) return true;
      game_->world.Step(kFrame);
    }
    return done();
  }
  // The scene is loaded, has started and its pop-ups have finished moving.
  bool WaitForScene(const std::string& scene, float seconds = 5) {
    if (!WaitFor([&] { return engine::SceneManager::ActiveSceneName() == scene; }, seconds)) return false;
    Wait(kFrame);
    return WaitFor([] { return !Blocked(); }, seconds);
  }

  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
  static bool Open(const std::string& popUp) { return Find("Canvas/PopUps/" + popUp) != nullptr; }
  static bool Blocked() {
    engine::GameObject* blocker = Find("Canvas/BlockAll");
    return blocker && blocker->GetComponent<engine::CanvasGroup>()->blocksRaycasts;
  }
  static bool Pressable(const std::string& path) { return Find(path)->GetComponent<engine::Button>()->interactable; }
  static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
  static size_t StackSize() { return EscapeButtonManager::EscapeButonFunctionStack.size(); }
  static std::string StackTop() {
    const auto& stack = EscapeButtonManager::EscapeButonFunctionStack;
    return stack.empty() ? "" : stack.top();
  }

  void Tap(const std::string& path) {
    engine::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    input_->tap(object->transform()->position());
  }
  void Back() { input_->back(); }
  [[nodiscard]] int Loads(const std::string& scene) const {
    const auto it = loads_.find(scene);
    return it == loads_.end() ? 0 : it->second;
  }

  std::unique_ptr<sr_test::GameWorld> game_;
  std::unique_ptr<sr_test::InputDriver> input_;

 private:
  std::map<std::string, int> loads_;
  int loadsCallback_ = 0;
};

}  // namespace scene_test
