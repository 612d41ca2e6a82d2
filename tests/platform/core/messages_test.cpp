// Name-addressed messages, with and without an argument.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class Receiver : public Behaviour {
 public:
  Receiver() {
    OnMessage("TaskCompleted", &Receiver::TaskCompleted);
    OnMessage("StopTimer", &Receiver::StopTimer);
    OnMessage("Chain", &Receiver::Chain);
  }
  void TaskCompleted(Vector3 p) { last = p; ++tasks; }
  void StopTimer() { ++stops; }
  void Chain() { gameObject()->SendMessage("StopTimer"); }  // a message sent while one is dispatched
  Vector3 last;
  int tasks = 0, stops = 0;
};

class Other : public Behaviour {
 public:
  Other() { OnMessage("StopTimer", &Other::StopTimer); }
  void StopTimer() { ++stops; }
  int stops = 0;
};

class MessageTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  World world;
};

TEST_F(MessageTest, ReachesEveryBehaviourOfTheObjectWithItsArgument) {
  GameObject* cam = GameObject::Create("Main Camera");
  auto* r = cam->AddComponent<Receiver>();
  auto* o = cam->AddComponent<Other>();
  cam->SendMessage("TaskCompleted", Vector3{1, 2, 3});
  cam->SendMessage("StopTimer");
  cam->SendMessage("Chain");
  EXPECT_EQ(r->last, (Vector3{1, 2, 3}));
  EXPECT_EQ(r->tasks, 1);
  EXPECT_EQ(r->stops, 2);
  EXPECT_EQ(o->stops, 2);
}

TEST_F(MessageTest, NoReceiverIsNoError) {
  GameObject* empty = GameObject::Create("Empty");
  empty->SendMessage("Nobody", true);
  EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(MessageTest, AZeroArgumentMethodIgnoresTheArgument) {
  GameObject* cam = GameObject::Create("Cam");
  auto* r = cam->AddComponent<Receiver>();
  cam->SendMessage("StopTimer", true);  // "FinishWatchingVideo"-style true that nobody reads
  EXPECT_EQ(r->stops, 1);
}

TEST_F(MessageTest, WrongArgumentTypeIsLoggedAndSkipped) {
  GameObject* cam = GameObject::Create("Cam");
  auto* r = cam->AddComponent<Receiver>();
  cam->SendMessage("TaskCompleted", std::string("not a position"));
  EXPECT_EQ(r->tasks, 0);
  EXPECT_TRUE(Debug::Contains("TaskCompleted", LogLevel::Warning));
}

// A message from outside a frame (an ad event, a test) whose receiver
// destroys its own object: the object stays whole until the frame's end, so
// the receiver's own code and the object's other behaviours still run.
class Leaving : public Behaviour {
 public:
  Leaving() { OnMessage("StopTimer", &Leaving::StopTimer); }
  void StopTimer() {
    GameObject::Destroy(gameObject());
    nameAfter = gameObject()->name;
  }
  std::string nameAfter;
};

TEST_F(MessageTest, AReceiverThatDestroysItsOwnObjectOutsideAFrameIsSafe) {
  GameObject* cam = GameObject::Create("Cam");
  auto* leaving = cam->AddComponent<Leaving>();
  auto* other = cam->AddComponent<Other>();
  cam->SendMessage("StopTimer");
  EXPECT_EQ(leaving->nameAfter, "Cam");
  EXPECT_EQ(other->stops, 1);
  EXPECT_TRUE(cam->IsDestroyed());
  EXPECT_EQ(world.RootIndex(cam), 0);  // still held until the frame's end
  world.Step(0.016f);
  EXPECT_TRUE(world.roots().empty());
}

TEST_F(MessageTest, InactiveObjectsIgnoreMessages) {
  GameObject* cam = GameObject::Create("Cam");
  auto* r = cam->AddComponent<Receiver>();
  cam->SetActive(false);
  cam->SendMessage("StopTimer");
  EXPECT_EQ(r->stops, 0);
}

}  // namespace
