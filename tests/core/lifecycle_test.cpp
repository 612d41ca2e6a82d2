// The lifecycle order of behaviours, including changes made mid-traversal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// The log shared by all recorders, in the order the callbacks ran. It is global because it must
// outlive the objects whose destruction it records.
std::vector<std::string> g_calls;

// Writes "id.Callback" for each lifecycle call, so comparing the log with one list checks at once
// which calls came, how often, in what order and on which object.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { g_calls.push_back(id_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id_ + ".OnEnable"); }
  void Start() override { g_calls.push_back(id_ + ".Start"); }
  void Update() override { g_calls.push_back(id_ + ".Update"); }
  void LateUpdate() override { g_calls.push_back(id_ + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id_ + ".OnDestroy"); }

 private:
  std::string id_;
};

// Every test gets a new fixture and with it a new World, but the log is global and has to be
// emptied by hand.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  World world;
};

TEST_F(LifecycleTest, FullOrderFromCreationToDestruction) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>("a");
  world.Step(1 / 60.0f);
  // Asked for outside a frame, so it takes effect at once: no step follows, yet OnDisable and
  // OnDestroy are already expected below.
  GameObject::Destroy(go);
  // The parentheses around the list are needed because the macro would otherwise split its
  // arguments at the commas inside the braces.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, BuildDefersAwakeUntilFieldsAreWired) {
  {
    // While this scope lives, added components stay asleep. Its end at the closing brace wakes
    // them, parent before child, and each one gets Awake and OnEnable before the next one's turn.
    BuildScope build;
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    GameObject::Create("B", go->transform())->AddComponent<Recorder>("b");
    EXPECT_TRUE(g_calls.empty());
  }
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("P");
  // Switched off before the child exists, so the child is inactive through its parent from the
  // start and even Awake is held back.
  parent->SetActive(false);
  GameObject::Create("C", parent->transform())->AddComponent<Recorder>("c");
  world.Step(0.016f);
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  world.Step(0.016f);
  // OnDisable comes straight from this call; no further step is run before the log is compared.
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate",
                                               "c.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateAndStartsWhenEnabled) {
  auto* r = GameObject::Create("A")->AddComponent<Recorder>("a");
  // Awake and OnEnable have already run inside AddComponent, so disabling now adds OnDisable.
  // Start has not run yet and waits until the behaviour is enabled again.
  r->SetEnabled(false);
  world.Step(0.016f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  g_calls.clear();
  r->SetEnabled(true);
  world.Step(0.016f);
  // No second Awake: enabling again repeats OnEnable, and the delayed Start comes before the first
  // Update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Adds an object from inside Update and destroys itself: both take effect
// safely, the new one starting in the next frame.
bool g_spawnerStillThere = false;  // outlives the spawner, which the frame destroys

// Makes both changes in one Update, then looks itself up among the roots to learn whether the
// destruction has already been carried out.
class Spawner : public Behaviour {
 public:
  void Update() override {
    // Keeps a further Update from creating a second recorder, which would double the entries in
    // the log.
    if (spawned) return;
    spawned = true;
    GameObject::Create("Spawned")->AddComponent<Recorder>("s");
    GameObject::Destroy(gameObject());
    const auto& roots = World::Current().roots();
    g_spawnerStillThere = std::find(roots.begin(), roots.end(), gameObject()) != roots.end();
  }
  bool spawned = false;
};

TEST_F(LifecycleTest, ChangesDuringUpdateAreDeferred) {
  // The flag is global, so it is reset here; otherwise an earlier result could make the check
  // pass.
  g_spawnerStillThere = false;
  GameObject::Create("Spawner")->AddComponent<Spawner>();
  world.Step(0.016f);
  EXPECT_TRUE(g_spawnerStillThere);  // destroyed only at the end of the frame
  EXPECT_TRUE(GameObject::FindAllByName("Spawner").empty());
  // The new object wakes within the frame that created it, but Start and Update are left to the
  // next step.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  g_calls.clear();
  world.Step(0.016f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Start", "s.Update", "s.LateUpdate"}));
}

class SelfDestroyer : public Behaviour {
 public:
  void OnDestroy() override { GameObject::Destroy(gameObject()); }  // destroying itself again is harmless
};

// The child is reached through its parent, and its SelfDestroyer asks for destruction again from
// inside OnDestroy. That second request must not add another round of callbacks.
TEST_F(LifecycleTest, DestroyingChildrenWithParentCallsEveryOnDestroyOnce) {
  GameObject* p = GameObject::Create("P");
  p->AddComponent<Recorder>("p");
  GameObject* c = GameObject::Create("C", p->transform());
  c->AddComponent<Recorder>("c");
  c->AddComponent<SelfDestroyer>();
  world.Step(0.016f);
  // Drops the calls from waking and the first frame, so that only the destruction is compared.
  g_calls.clear();
  GameObject::Destroy(p);
  world.Step(0.016f);
  // The parent finishes its OnDisable and OnDestroy before the child gets its own.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_TRUE(world.roots().empty());
}

// A second copy of a singleton removes itself as it wakes.
class SelfRemoving : public Behaviour {
 public:
  void Awake() override { GameObject::Destroy(gameObject()); }
  int answer = 42;
};

TEST_F(LifecycleTest, DestroyAskedForInsideACallbackWaitsForTheFrameEnd) {
  // Added outside the frame loop: the pointer AddComponent returns must stay
  // good although its own Awake destroyed the object.
  auto* removed = GameObject::Create("Copy")->AddComponent<SelfRemoving>();
  // Reading a field through the returned pointer shows that the component still exists after its
  // Awake asked for destruction.
  EXPECT_EQ(removed->answer, 42);
  // The object is marked as destroyed at once, but it leaves the world only with the next step.
  EXPECT_TRUE(removed->gameObject()->IsDestroyed());
  world.Step(0.016f);
  EXPECT_TRUE(GameObject::FindAllByName("Copy").empty());
  EXPECT_TRUE(world.roots().empty());
}

}  // namespace
