// The global holder: what its wake-up publishes and that its object lives
// through scene loads.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "state/GlobalVariables.h"
#include "support/LogCapture.h"

namespace {

// Checks that adding the component is enough to publish the id and clear the flag, and that its
// object outlasts a scene load. SetUp puts both static fields back to the opposite state, since
// they outlive a test, and registers a small Map scene. The World member is built before SetUp
// runs, so it is there when the tests create objects.
class GlobalVariablesTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    GlobalVariables::applicationID.clear();
    GlobalVariables::firstTimeMainScene = true;
    engine::SceneManager::RegisterScene("Map", [] { engine::GameObject::Create("MapCamera"); });
  }
  engine::World world;
};

TEST_F(GlobalVariablesTest, WakingPublishesThePackageIdAndClearsTheFirstTimeFlag) {
  engine::GameObject::Create("Global")->AddComponent<GlobalVariables>();
  EXPECT_EQ(GlobalVariables::applicationID, "com.quillmoss.SparkleRooms");
  EXPECT_FALSE(GlobalVariables::firstTimeMainScene);
}

TEST_F(GlobalVariablesTest, ItsObjectSurvivesSceneLoads) {
  engine::GameObject* global = engine::GameObject::Create("Global");
  global->AddComponent<GlobalVariables>();
  // An ordinary object for comparison: it has to vanish, which proves that the old scene really
  // was unloaded.
  engine::GameObject::Create("SplashCamera");

  engine::SceneManager::LoadScene("Map");
  world.Step(1.0f / 60);

  // Comparing pointers rules out a new object made under the same name.
  EXPECT_EQ(engine::GameObject::Find("Global"), global);
  EXPECT_FALSE(global->IsDestroyed());
  EXPECT_EQ(engine::GameObject::Find("SplashCamera"), nullptr);
  EXPECT_NE(engine::GameObject::Find("MapCamera"), nullptr);
}

}  // namespace
