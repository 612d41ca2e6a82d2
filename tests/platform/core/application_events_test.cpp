// Application focus, pause and quit: who holds the application paused and
// when behaviours are told, the game's clock standing still meanwhile, and
// callbacks that destroy objects while the event is still being sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Still held by the world (destroyed objects stay until the frame's end).
bool Held(const World& world, const GameObject* object) {
  const auto& roots = world.roots();
  return std::find(roots.begin(), roots.end(), object) != roots.end();
}

class Told : public Behaviour {
 public:
  std::vector<std::string> seen;
  std::function<void()> onPause;  // run inside OnApplicationPause
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override {
    seen.push_back(paused ? "pause" : "resume");
    if (onPause) onPause();
  }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

// Destroys another object from whichever application event reaches it.
class Leaver : public Behaviour {
 public:
  GameObject* victim = nullptr;
  void OnApplicationFocus(bool) override { Leave(); }
  void OnApplicationPause(bool) override { Leave(); }
  void OnApplicationQuit() override { Leave(); }

 private:
  void Leave() {
    GameObject::Destroy(victim);
    GameObject::Destroy(gameObject());
  }
};

class ApplicationEvents : public ::testing::Test {
 protected:
  void SetUp() override { told = GameObject::Create("Game")->AddComponent<Told>(); }
  World world;
  Told* told = nullptr;
  const int window = 0, advert = 0;  // two holders, told apart by address
};

}  // namespace

TEST_F(ApplicationEvents, ThePauseComesWithTheFirstHolderAndGoesWithTheLast) {
  world.HoldApplicationPause(&window, true);
  world.HoldApplicationPause(&advert, true);
  world.HoldApplicationPause(&window, true);
  EXPECT_EQ(told->seen, std::vector<std::string>{"pause"});
  world.HoldApplicationPause(&window, false);
  EXPECT_TRUE(world.applicationPaused());
  world.HoldApplicationPause(&advert, false);
  world.HoldApplicationPause(&advert, false);
  EXPECT_EQ(told->seen, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_FALSE(world.applicationPaused());
}

TEST_F(ApplicationEvents, TheGamesClockStandsStillWhilePaused) {
  bool waited = false;
  told->StartCoroutine([](bool& done) -> Routine {
    co_await WaitForSeconds{0.5f};
    done = true;
  }(waited));
  world.Step(kStep);
  world.HoldApplicationPause(&advert, true);
  const double gameTime = Time::time();
  for (int i = 0; i < 60; ++i) world.Step(kStep);
  EXPECT_EQ(Time::time(), gameTime);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
  EXPECT_NEAR(Time::unscaledTime(), 61 * kStep, 1e-6);  // what is in front of the game runs on
  EXPECT_FALSE(waited);
  world.HoldApplicationPause(&advert, false);
  for (int i = 0; i < 31; ++i) world.Step(kStep);
  EXPECT_TRUE(waited);
}

// Asked for by a behaviour during a frame, the pause is told as the next
// frame begins, before its clock moves.
TEST_F(ApplicationEvents, AHoldAskedForInAFrameIsToldAsTheNextBegins) {
  class Asker : public Behaviour {
   public:
    World* world = nullptr;
    bool ask = false;
    void Update() override {
      if (ask) world->HoldApplicationPause(this, true);
      ask = false;
    }
  };
  auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
  asker->world = &world;
  world.Step(kStep);
  asker->ask = true;
  world.Step(kStep);
  EXPECT_TRUE(told->seen.empty());
  const double gameTime = Time::time();
  world.Step(kStep);
  EXPECT_EQ(told->seen, std::vector<std::string>{"pause"});
  EXPECT_EQ(Time::time(), gameTime);
}

// Sent from the event pump, outside any frame: a behaviour that destroys
// objects in its callback must not free them while the event is still on
// its way to the others. They go at the end of the next frame.
TEST_F(ApplicationEvents, ADestroyInACallbackWaitsForTheFrame) {
  const std::vector<std::pair<const char*, std::function<void(World&, const void*)>>> events = {
      {"focus", [](World& w, const void*) { w.SendApplicationFocus(false); }},
      {"pause", [](World& w, const void* holder) { w.HoldApplicationPause(holder, true); }},
      {"quit", [](World& w, const void*) { w.SendApplicationQuit(); }},
  };
  for (const auto& [name, send] : events) {
    SCOPED_TRACE(name);
    GameObject* leaving = GameObject::Create("Leaver");
    auto* leaver = leaving->AddComponent<Leaver>();
    GameObject* victim = GameObject::Create("Victim");
    auto* listener = victim->AddComponent<Told>();  // told after the leaver
    leaver->victim = victim;
    world.Step(kStep);
    send(world, name);
    EXPECT_EQ(listener->seen.size(), 1u);
    EXPECT_TRUE(victim->IsDestroyed());
    EXPECT_TRUE(Held(world, victim));
    world.Step(kStep);
    EXPECT_FALSE(Held(world, victim));
    EXPECT_FALSE(Held(world, leaving));
  }
}

// A behaviour that destroys the game itself on its pause: the later
// behaviours of the same pass still hear it, and nothing is freed under it.
TEST_F(ApplicationEvents, APauseThatDestroysItsOwnObjectIsSafe) {
  GameObject* first = GameObject::Create("First");
  auto* leaving = first->AddComponent<Told>();
  auto* sibling = first->AddComponent<Told>();
  leaving->onPause = [first] { GameObject::Destroy(first); };
  world.HoldApplicationPause(&window, true);
  EXPECT_EQ(leaving->seen, std::vector<std::string>{"pause"});
  EXPECT_EQ(sibling->seen, std::vector<std::string>{"pause"});
  EXPECT_EQ(told->seen, std::vector<std::string>{"pause"});
  world.Step(kStep);
  EXPECT_TRUE(GameObject::FindAllByName("First").empty());
}
