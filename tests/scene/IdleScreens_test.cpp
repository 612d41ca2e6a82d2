// A quiet screen needs no frames: a paused room asks for none until an
// event, a running level for its next timer tick, its blinking timer for
// every frame of the game's clock, and a home screen with nothing moving
// for none. Failures name what kept the screen awake.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEmitter.h"
#include "scene/FrontEndFixture.h"
#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

// The behaviours, animators and effects of the loaded scenes that ask for a frame.
std::string AwakeParts() {
  std::string out;
  engine::World::Current().ForEachObject([&](GameObject* o) {
    for (const auto& c : o->components()) {
      const auto* b = dynamic_cast<const engine::Behaviour*>(c.get());
      if (b && b->isActiveAndEnabled() && !b->NextUpdateDue().untilEvent())
        out += o->name + " (" + typeid(*b).name() + ") ";
      if (const auto* a = dynamic_cast<const engine::Animator*>(c.get()); a && !a->NextMove().untilEvent())
        out += o->name + " (animator in " + a->currentStateName() + ") ";
      if (const auto* e = dynamic_cast<const engine::ParticleEmitter*>(c.get()); e && e->IsAlive())
        out += o->name + " (particles) ";
    }
  });
  return out;
}

class IdleRoom : public RoomSceneFixture {
 protected:
  static engine::NextStep Due() { return engine::World::Current().NextStepDue(); }
};

TEST_F(IdleRoom, APausedRoomSleepsUntilAnEventAndARunningOneUntilItsTick) {
  Start();
  Wait(0.5f);
  engine::NextStep due = Due();
  ASSERT_FALSE(due.now()) << AwakeParts();
  const double untilTick = due.gameTime() - engine::Time::time();
  EXPECT_GT(untilTick, 0);
  EXPECT_LE(untilTick, 1.0) << "the level timer ticks every second";
  EXPECT_EQ(due.realtime(), engine::NextStep::UntilEvent().realtime());

  Tap("Canvas/btnPause");
  Wait(3);  // the pop-up opens and settles
  due = Due();
  EXPECT_TRUE(due.untilEvent()) << AwakeParts() << "due in " << *due.SecondsFromNow() << " s";
  const std::string shown = TextOf("Canvas/TimeLeft/txtTimeLeft");
  Tap("Canvas/PopUps/PopUpPause/AnimationHolder/Body/btnResume");
  ASSERT_TRUE(WaitFor([] { return !RoomScene::bPause; }, 5));
  EXPECT_EQ(TextOf("Canvas/TimeLeft/txtTimeLeft"), shown) << "the resume shows the time the pause kept";
}

TEST_F(IdleRoom, ABlinkingTimerNeedsEveryFrameOfTheGameClock) {
  Start();
  GameData::TimeLeft = 8;
  Wait(1.1f);
  const engine::NextStep due = Due();
  EXPECT_TRUE(due.now() || due.gameTime() <= engine::Time::time()) << "the last ten seconds blink";
}

class IdleHome : public FrontEndFixture {};

TEST_F(IdleHome, AHomeScreenWithNothingMovingSleepsAndATapWakesIt) {
  Start("Home");
  Wait(2);  // the banner loads, the buttons settle
  EXPECT_TRUE(engine::World::Current().NextStepDue().untilEvent()) << AwakeParts();
  input_->press(sr_test::InputDriver::ToScreen(Find("Canvas/btnPlay")->transform()->position()));
  Wait(kFrame);
  EXPECT_TRUE(engine::World::Current().NextStepDue().now()) << "a finger held down keeps the frames coming";
}

}  // namespace
}  // namespace scene_test
