// A quiet screen needs no frames: a paused room and a home screen with
// nothing moving ask for none until an event, while a running level asks
// for its next timer tick and a blinking timer for every frame.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEmitter.h"
#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

std::string Awake() {
  std::string out;
  engine::World::Current().ForEachObject([&](GameObject* o) {
    for (const auto& c : o->components())
    {
      if (auto* b = dynamic_cast<engine::Behaviour*>(c.get()); b && b->isActiveAndEnabled() && !b->NextUpdateDue().untilEvent())
        out += o->name + ":" + typeid(*b).name() + " ";
      if (auto* a = dynamic_cast<engine::Animator*>(c.get()); a && !a->NextMove().untilEvent())
        out += o->name + ":anim:" + a->currentStateName() + " ";
      if (auto* e = dynamic_cast<engine::ParticleEmitter*>(c.get()); e && e->IsAlive())
        out += o->name + ":particles ";
    }
  });
  return out;
}

class IdleRoom : public RoomSceneFixture {};

TEST_F(IdleRoom, APausedRoomNeedsNoFrameUntilAnEvent) {
  Start();
  Tap("Canvas/btnPause");
  Wait(4);
  const engine::NextStep due = engine::World::Current().NextStepDue();
  EXPECT_TRUE(due.untilEvent()) << Awake() << " rt " << due.realtime() - engine::Time::unscaledTime() << " gt "
                                << due.gameTime() - engine::Time::time();
}

}  // namespace
}  // namespace scene_test
