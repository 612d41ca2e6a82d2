// PopUpTestScene: a small scene of the given name ("Home" unless told) for
// testing a pop-up the way the game shows it: a root "Canvas" with the input
// blocker "BlockAll" and the scene's MenuManager, on an in-memory settings
// store, built by the test's callback inside the scene build. Input goes in
// as a backend sends it (InputDriver); Tap presses the middle of a UI
// object. Header-only.
#pragma once
#include <functional>
#include <string>

#include "frontend/EscapeButtonManager.h"
#include "frontend/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/Settings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scenes/UiFactory.h"
#include "support/game/GameWorld.h"
#include "support/InputDriver.h"

namespace sr_test {

class PopUpTestScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  PopUpTestScene() {
    engine::Debug::SetMinimumEcho(engine::LogLevel::Error);
    engine::Debug::ClearLines();
    engine::Settings::OpenInMemory();
    MenuManager::activeMenu.clear();
    EscapeButtonManager::EscapeButonFunctionStack = {};
  }
  ~PopUpTestScene() {
    engine::Settings::Close();
    engine::Debug::SetMinimumEcho(engine::LogLevel::Info);
  }
  PopUpTestScene(const PopUpTestScene&) = delete;
  PopUpTestScene& operator=(const PopUpTestScene&) = delete;

  // Loads the scene; fill adds the pop-ups to the canvas. One frame runs.
  void Load(const std::function<void(engine::GameObject& canvas)>& fill, const std::string& scene = "Home") {
    world.RegisterScene(scene, [this, fill] {
      canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
      engine::GameObject* blocker = UiFactory::NestedCanvas(canvas->transform(), "BlockAll", "Blocker", 0);
      UiFactory::AddImage(blocker, "", engine::Color::Clear());
      blockAll = blocker->AddComponent<engine::CanvasGroup>();
      blockAll->blocksRaycasts = false;
      menus = canvas->AddComponent<MenuManager>();
      fill(*canvas);
    });
    engine::SceneManager::LoadScene(scene);
    input.step();
  }

  void Wait(float seconds) { input.step(static_cast<int>(seconds / kFrame + 0.5f)); }
  void Tap(engine::GameObject* object) { input.tap(object->transform()->position()); }
  [[nodiscard]] static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }

  GameWorld engineWorld;
  engine::World& world = engineWorld.world;
  InputDriver input{world};
  engine::GameObject* canvas = nullptr;
  engine::CanvasGroup* blockAll = nullptr;
  MenuManager* menus = nullptr;
};

}  // namespace sr_test
