// Input state as game code reads it in Update: the back key, the primary
// pointer, and events the queue refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "support/EngineWorld.h"
#include "support/InputDriver.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Writes what Input says in each Update.
class InputProbe : public Behaviour {
 public:
  // One Update's worth of answers, copied out because the input state moves on with the next
  // frame.
  struct Frame {
    bool back, down, held, up;
    Vector3 mouse;
    bool anyKey;
  };
  std::vector<Frame> frames;
  // Adds one entry per frame, so the number of entries also tells a test how many frames its input
  // calls ran.
  void Update() override {
    frames.push_back({Input::GetKeyDown(Key::Escape), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                      Input::GetMouseButtonUp(0), Input::mousePosition(), Input::anyKeyDown()});
  }
};

class InputTest : public ::testing::Test {
 protected:
  // The world and the driver are declared below but are already built when this body runs. The
  // frame spent on starting the probe is cleared away, so frames[0] is the first frame a test
  // causes.
  InputTest() {
    probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
    input.step();  // Start
    probe->frames.clear();
  }
  sr_test::EngineWorld engineWorld;
  // Must stay after engineWorld, whose world it is given on construction.
  sr_test::InputDriver input{engineWorld.world};
  InputProbe* probe = nullptr;
};

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
  input.back();
  input.step();
  // back() runs a frame of its own and step() adds a quiet one, hence two entries.
  ASSERT_EQ(probe->frames.size(), 2u);
  EXPECT_TRUE(probe->frames[0].back);
  EXPECT_FALSE(probe->frames[1].back);
}

TEST_F(InputTest, AnyKeyCountsTheBackKeyButOtherKeysAreNotTheBackKey) {
  input.key(Key::Other);
  input.back();
  input.step();
  // Each key call ran its own frame, so the keys land in entries 0 and 1, and entry 2 has no key
  // at all.
  ASSERT_EQ(probe->frames.size(), 3u);
  EXPECT_TRUE(probe->frames[0].anyKey);
  EXPECT_FALSE(probe->frames[0].back);
  EXPECT_TRUE(probe->frames[1].anyKey);
  EXPECT_TRUE(probe->frames[1].back);
  EXPECT_FALSE(probe->frames[2].anyKey);
}

TEST_F(InputTest, PrimaryPointerActsAsTheMouse) {
  input.pointerId = 4;  // a touch
  input.press({100, 200});
  input.move({150, 220});
  input.pointerId = 5;  // a second finger does not take over
  input.press({900, 50});
  input.pointerId = 4;
  input.release({160, 230});
  // Four pointer calls give four frames; the second finger's press is entry 2, where the mouse has
  // neither moved nor gone down again.
  ASSERT_EQ(probe->frames.size(), 4u);
  EXPECT_TRUE(probe->frames[0].down);
  EXPECT_TRUE(probe->frames[0].held);
  EXPECT_FALSE(probe->frames[1].down);
  EXPECT_TRUE(probe->frames[1].held);
  EXPECT_EQ(probe->frames[1].mouse, (Vector3{150, 220, 0}));
  EXPECT_EQ(probe->frames[2].mouse, (Vector3{150, 220, 0}));
  EXPECT_FALSE(probe->frames[2].down);
  EXPECT_TRUE(probe->frames[3].up);
  EXPECT_FALSE(probe->frames[3].held);
  EXPECT_EQ(probe->frames[3].mouse, (Vector3{160, 230, 0}));
}

TEST_F(InputTest, DownAndUpInOneFrameAreBothSeen) {
  // Queued directly because the driver's press and release run a frame each, which would split the
  // pair.
  Input::QueueEvent(InputEvent::Down({10, 10}));
  Input::QueueEvent(InputEvent::Up({10, 10}));
  input.step();
  ASSERT_EQ(probe->frames.size(), 1u);
  EXPECT_TRUE(probe->frames[0].down);
  EXPECT_TRUE(probe->frames[0].up);
  // Down and up are kept as events of the frame, while held is the state once the queue is worked
  // through, so it ends false.
  EXPECT_FALSE(probe->frames[0].held);
}

TEST_F(InputTest, BadEventsAreLoggedAndDropped) {
  const sr_test::LogCapture logCapture;
  Input::QueueEvent(InputEvent::Down({10, 10}, -1));
  // The pointer id is left at its default here, so the NaN coordinate alone must get the event
  // refused.
  Input::QueueEvent(InputEvent::Down({std::nanf(""), 10}));
  input.step();
  EXPECT_TRUE(Debug::Contains("Input: event with a bad pointer id or position dropped", LogLevel::Warning));
  EXPECT_FALSE(probe->frames[0].down);
}

}  // namespace
