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

// Recorder behaviours append strings of the form "id.Callback" to one shared vector, while each
// test drives a World by hand through Step. Most tests then compare the whole vector, so a
// missing, extra or misplaced call fails just as a wrong one does. Where only a later stage
// matters, the vector is cleared midway and the comparison covers what follows. The timing of
// destruction is the other theme: at once outside a frame, but put off to the frame's end when it
// is asked for inside a callback.
std::vector<std::string> g_calls;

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

class LifecycleTest : public ::testing::Test {
 protected:
  // The vector is global and outlives each fixture, so entries left by an earlier test would
  // otherwise turn up in this one's comparison.
  void SetUp() override { g_calls.clear(); }
  World world;
};

TEST_F(LifecycleTest, FullOrderFromCreationToDestruction) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>("a");
  world.Step(1 / 60.0f);
  // No Step follows, yet OnDisable and OnDestroy are expected below: outside a frame and outside
  // any callback, Destroy acts at once.
  GameObject::Destroy(go);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, BuildDefersAwakeUntilFieldsAreWired) {
  {
    // While this scope lives, AddComponent does not call Awake. The calls come when the block
    // closes, so references between objects can be set in any order before then.
    BuildScope build;
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    GameObject::Create("B", go->transform())->AddComponent<Recorder>("b");
    EXPECT_TRUE(g_calls.empty());
  }
  // Awake and OnEnable run as a pair for each behaviour, parent before child, rather than every
  // Awake first. An Awake therefore cannot count on a later object being awake.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("P");
  // Only the parent is switched off. The child's own active flag is never touched, so its silence
  // shows that activity is inherited down the hierarchy.
  parent->SetActive(false);
  GameObject::Create("C", parent->transform())->AddComponent<Recorder>("c");
  world.Step(0.016f);
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  world.Step(0.016f);
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate",
                                               "c.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateAndStartsWhenEnabled) {
  auto* r = GameObject::Create("A")->AddComponent<Recorder>("a");
  r->SetEnabled(false);
  world.Step(0.016f);
  // AddComponent has already woken and enabled the behaviour before SetEnabled is reached, so
  // disabling adds OnDisable at once. The step adds nothing, not even Start.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  g_calls.clear();
  r->SetEnabled(true);
  world.Step(0.016f);
  // Start was postponed, not lost, and Awake is not repeated: it belongs to the first waking,
  // while OnEnable comes with each enabling.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Adds an object from inside Update and destroys itself: both take effect
// safely, the new one starting in the next frame.
bool g_spawnerStillThere = false;  // outlives the spawner, which the frame destroys

class Spawner : public Behaviour {
 public:
  void Update() override {
    if (spawned) return;
    spawned = true;
    GameObject::Create("Spawned")->AddComponent<Recorder>("s");
    GameObject::Destroy(gameObject());
    // The root list is read after Destroy but within the same Update, which is what shows that the
    // object stays in the world until the frame ends.
    const auto& roots = World::Current().roots();
    g_spawnerStillThere = std::find(roots.begin(), roots.end(), gameObject()) != roots.end();
  }
  bool spawned = false;
};

TEST_F(LifecycleTest, WhatInputHandlersEnableStartsBeforeThatFramesUpdate) {
  // A tap that opens a pop-up: its behaviours are switched on by an input
  // handler and must not miss the frame's Update for want of a Start.
  GameObject* popUp = GameObject::Create("PopUp");
  popUp->SetActive(false);
  popUp->AddComponent<Recorder>("popUp");
  Recorder* later = nullptr;
  bool tapped = false;
  // The system runs in the Input phase of each step, hence the tapped flag. Objects it enables or
  // creates wake on the spot, and their Start still comes before this frame's Update. Objects made
  // during Update, as by Spawner, start a frame later.
  world.AddSystem(Phase::Input, [&] {
    if (tapped) return;
    tapped = true;
    g_calls.push_back("tap");
    popUp->SetActive(true);
    later = GameObject::Create("Made")->AddComponent<Recorder>("made");
  });
  world.Step(1 / 60.0f);
  ASSERT_NE(later, nullptr);
  // From Start onwards the order goes phase by phase: both behaviours finish Start before either
  // gets Update, and both finish Update before either gets LateUpdate.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"tap", "popUp.Awake", "popUp.OnEnable", "made.Awake", "made.OnEnable",
                                               "popUp.Start", "made.Start", "popUp.Update", "made.Update",
                                               "popUp.LateUpdate", "made.LateUpdate"}));
}

TEST_F(LifecycleTest, OnlyBehavioursThatWokeHearOnDestroy) {
  struct Case {
    const char* name;
    bool active, enabled, destroyComponent;
    std::vector<std::string> expected;  // what destruction calls
  } cases[] = {
      {"woke, object destroyed", true, true, false, {"r.OnDisable", "r.OnDestroy"}},
      {"woke, behaviour destroyed", true, true, true, {"r.OnDisable", "r.OnDestroy"}},
      {"woke then disabled", true, false, false, {"r.OnDestroy"}},
      {"never woke, object destroyed", false, true, false, {}},
      {"never woke, behaviour destroyed", false, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder sits on a child, so inactivity and destruction of the object both have to reach
    // it through the parent.
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(c.active);
    auto* r = GameObject::Create("O", parent->transform())->AddComponent<Recorder>("r");
    r->SetEnabled(c.enabled);
    world.Step(1 / 60.0f);
    // Drops the calls of creation and setup. In the "woke then disabled" case OnDisable was
    // already recorded by SetEnabled, which is why destruction is expected to add OnDestroy alone.
    g_calls.clear();
    if (c.destroyComponent) GameObject::Destroy(r);
    else GameObject::Destroy(parent);
    world.Step(1 / 60.0f);
    // In these cases only the behaviour was destroyed, so the parent is removed here to keep it
    // out of the next case's world. The recorder is already gone and adds no calls.
    if (c.destroyComponent) GameObject::Destroy(parent);
    EXPECT_EQ(g_calls, c.expected);
  }
}

TEST_F(LifecycleTest, ChangesDuringUpdateAreDeferred) {
  g_spawnerStillThere = false;
  GameObject::Create("Spawner")->AddComponent<Spawner>();
  world.Step(0.016f);
  EXPECT_TRUE(g_spawnerStillThere);  // destroyed only at the end of the frame
  EXPECT_TRUE(GameObject::FindAllByName("Spawner").empty());
  // The spawned recorder woke inside Update but has no Start yet; the second step below brings
  // Start, Update and LateUpdate together.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  g_calls.clear();
  world.Step(0.016f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Start", "s.Update", "s.LateUpdate"}));
}

class SelfDestroyer : public Behaviour {
 public:
  void OnDestroy() override { GameObject::Destroy(gameObject()); }  // destroying itself again is harmless
};

// The child's SelfDestroyer calls Destroy again while its object is already being destroyed
// through the parent. A second pass would show as a repeated "c.OnDestroy"; the expected list also
// fixes the order as parent before child.
TEST_F(LifecycleTest, DestroyingChildrenWithParentCallsEveryOnDestroyOnce) {
  GameObject* p = GameObject::Create("P");
  p->AddComponent<Recorder>("p");
  GameObject* c = GameObject::Create("C", p->transform());
  c->AddComponent<Recorder>("c");
  c->AddComponent<SelfDestroyer>();
  world.Step(0.016f);
  g_calls.clear();
  GameObject::Destroy(p);
  world.Step(0.016f);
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
  // Reads a member through the returned pointer, which would be freed memory had the Destroy
  // inside Awake acted at once.
  EXPECT_EQ(removed->answer, 42);
  // The object is marked as destroyed straight away, although it leaves the world only in the step
  // below.
  EXPECT_TRUE(removed->gameObject()->IsDestroyed());
  world.Step(0.016f);
  EXPECT_TRUE(GameObject::FindAllByName("Copy").empty());
  EXPECT_TRUE(world.roots().empty());
}

}  // namespace
