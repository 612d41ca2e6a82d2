// Scene loads, surviving objects, load callbacks and templates.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Registers two scenes whose builders create one named object apiece, requests loads from outside
// and inside a frame, and checks which objects and which active scene are left after world.Step.
// Loader lets an object ask for its own replacement through a message, while Wired records whether
// its link was set when Awake ran. The last test turns to Resources, which builds objects from
// factories registered under a full path or a path prefix.
class Loader : public Behaviour {
 public:
  Loader() { OnMessage("Go", &Loader::Go); }
  void Go() {
    SceneManager::LoadScene("Map");
    stillHereAfterRequest = !GameObject::FindAllByName("HomeObject").empty();
  }
  bool stillHereAfterRequest = false;
};

class Wired : public Behaviour {
 public:
  GameObject* target = nullptr;
  bool targetWiredAtAwake = false;
  void Awake() override { targetWiredAtAwake = target != nullptr; }
};

class SceneTest : public ::testing::Test {
 protected:
  // Declared before world, so it is destroyed after it and still exists while the world is torn
  // down.
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
    SceneManager::RegisterScene("Home", [] { GameObject::Create("HomeObject")->AddComponent<Loader>(); });
    SceneManager::RegisterScene("Map", [] { GameObject::Create("MapObject"); });
  }
  World world;
};

TEST_F(SceneTest, LoadReplacesSceneObjectsButKeepsSurvivors) {
  GameObject* sound = GameObject::Create("SoundManager");
  GameObject::DontDestroyOnLoad(sound);
  std::vector<std::string> loaded;
  SceneManager::AddSceneLoadedCallback([&](const std::string& n) { loaded.push_back(n); });
  SceneManager::LoadScene("Home");
  ASSERT_NE(GameObject::Find("HomeObject"), nullptr);
  GameObject::Find("HomeObject")->SendMessage("Go");
  world.Step(0.016f);
  EXPECT_EQ(GameObject::Find("HomeObject"), nullptr);
  EXPECT_NE(GameObject::Find("MapObject"), nullptr);
  EXPECT_EQ(GameObject::Find("SoundManager"), sound);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Map");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Home", "Map"}));
}

TEST_F(SceneTest, LoadDuringAFrameWaitsForItsEnd) {
  SceneManager::LoadScene("Home");
  auto* loader = GameObject::Find("HomeObject")->GetComponent<Loader>();
  // The load replaces HomeObject, so the captured pointer must not be used in a later frame; the
  // frame count limits the call to the first.
  world.AddSystem(Phase::Input, [loader] { if (loader && Time::frameCount() == 1) loader->Go(); });
  world.Step(0.016f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Map");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndTheCurrentOneStays) {
  SceneManager::LoadScene("Home");
  SceneManager::LoadScene("Nowhere");
  world.Step(0.016f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
  EXPECT_NE(GameObject::Find("HomeObject"), nullptr);
  EXPECT_TRUE(Debug::Contains("Can't load scene: Nowhere", LogLevel::Error));
}

TEST_F(SceneTest, TemplatesAreWiredBeforeAwake) {
  Resources::RegisterTemplate("Prefabs/Tools/Duster", [](const std::string& path) {
    GameObject* go = GameObject::Create(path.substr(path.rfind('/') + 1));
    auto* w = go->AddComponent<Wired>();
    // The link is set after AddComponent has returned, so Awake sees it only if it is held back
    // until the factory is done.
    w->target = GameObject::Create("Child", go->transform());
    return go;
  });
  Resources::RegisterTemplatePrefix("Items/", [](const std::string& path) {
    // Keeps what follows the last slash: in "Items/Room3/Cup" that slash is at index 11, so
    // substr(12) gives "Cup". Without a slash, npos + 1 wraps to 0 and the whole path becomes the
    // name.
    return GameObject::Create(path.substr(path.rfind('/') + 1));
  });
  GameObject* duster = Resources::Instantiate("Prefabs/Tools/Duster");
  ASSERT_NE(duster, nullptr);
  EXPECT_TRUE(duster->GetComponent<Wired>()->targetWiredAtAwake);
  GameObject* cup = Resources::Instantiate("Items/Room3/Cup");
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->name, "Cup");
  EXPECT_EQ(Resources::Instantiate("Prefabs/Missing"), nullptr);
  EXPECT_TRUE(Debug::Contains("Prefabs/Missing", LogLevel::Error));
}

}  // namespace
