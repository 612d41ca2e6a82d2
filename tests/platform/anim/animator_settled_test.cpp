// When an animator stops needing frames: once advancing would change
// nothing anyone sees. A blink loop never settles; a one-shot settles at
// its end; a parameter that a row tests, a state just entered or an event
// still ahead keep it awake.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimatedProperties.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateMachine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// A curve of two keys, from at time 0 and to at the given seconds, on the property the tests
// register.
AnimationCurve Ramp(float from, float to, float seconds) { return {"", "probe", {{0, from}, {seconds, to}}}; }

// A controller with one state for each way of settling or staying awake. Cases that never call
// Play rely on the machine beginning in Rest, which has no clip and whose own row leads to Blink
// when bBlink is set.
AnimatorControllerDef Machine() {
  // The value returns to 1 after half a second, so the loop joins up and still changes all the way
  // round.
  AnimationClip blink{.name = "Blink", .curves = {{"", "probe", {{0, 1}, {0.25f, 0}, {0.5f, 1}}}}};
  AnimationClip grow{.name = "Grow", .curves = {Ramp(0, 1, 0.5f)}};
  // Two keys with the same value: the state loops for ever, but its pose never differs.
  AnimationClip held{.name = "Held", .curves = {{"", "probe", {{0, 1}, {1, 1}}}}};
  // A single key gives a still pose, so only the event at 0.8 seconds can keep this state awake.
  // The cases look at 0.1, before it, and at 0.9, after it.
  AnimationClip cue{.name = "Cue", .curves = {{"", "probe", {{0, 1}}}}, .events = {{0.8f, "Cue", {}}}};
  return {.name = "Probe",
          .parameters = {{"bBlink", Type::Bool}, {"tGrow", Type::Trigger}},
          .states = {{.name = "Rest"},
                     {.name = "Blink", .clip = blink, .loop = true},
                     {.name = "Grow", .clip = grow},
                     {.name = "Held", .clip = held, .loop = true},
                     {.name = "Cue", .clip = cue}},
          .transitions = {{.from = "Rest", .to = "Blink", .conditions = {{"bBlink"}}},
                          {.from = kAnyState, .to = "Grow", .conditions = {{"tGrow"}}}}};
}

}  // namespace

TEST(AnimatorSettled, OnlyWhatWouldChangeSomethingKeepsItAwake) {
  // The setter does nothing, since the tests ask only whether frames are needed, not what is
  // written. Both tests register it, so either can run alone.
  AnimatedProperties::Register("probe", [](GameObject*, float) {});
  struct Case {
    const char* what;
    std::function<void(AnimatorStateMachine&)> set;
    // Zero means no advance at all after set, which shows the machine between a change and the
    // next pass.
    float seconds;  // advanced after set
    bool settled;
  };
  // Times are chosen around the clips' lengths: Grow lasts 0.5 seconds, so 0.25 is halfway and 0.6
  // is past its end, while 3 seconds takes Blink through six loops without settling.
  const std::vector<Case> cases = {
      {"an empty state, shown", [](AnimatorStateMachine&) {}, 0.02f, true},
      {"a state just entered, its pose not yet written", [](AnimatorStateMachine& m) { m.Play("Held"); }, 0, false},
      {"a looping state whose keys never change", [](AnimatorStateMachine& m) { m.Play("Held"); }, 0.02f, true},
      {"a blink loop", [](AnimatorStateMachine& m) { m.Play("Blink"); }, 3, false},
      {"a bool a row tests, set after the frame's pass", [](AnimatorStateMachine& m) { m.SetBool("bBlink", true); }, 0,
       false},
      {"a bool no row from here tests", [](AnimatorStateMachine& m) { m.Play("Held"); }, 0.02f, true},
      {"a trigger waiting for its row", [](AnimatorStateMachine& m) { m.SetTrigger("tGrow"); }, 0, false},
      {"a one-shot on its way", [](AnimatorStateMachine& m) { m.Play("Grow"); }, 0.25f, false},
      {"a one-shot at its end", [](AnimatorStateMachine& m) { m.Play("Grow"); }, 0.6f, true},
      {"a still pose with an event ahead", [](AnimatorStateMachine& m) { m.Play("Cue"); }, 0.1f, false},
      {"the same past its event", [](AnimatorStateMachine& m) { m.Play("Cue"); }, 0.9f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimatorStateMachine machine;
    machine.SetController(AnimatorController::Make(Machine()));
    // Gets the starting state shown first. A state just entered counts as unsettled, so without
    // this pass the cases that do not advance could be awake for that reason instead of their own.
    machine.Advance(0.02f, [](const AnimationEvent&) { return true; });
    c.set(machine);
    if (c.seconds > 0) machine.Advance(c.seconds, [](const AnimationEvent&) { return true; });
    EXPECT_EQ(machine.IsSettled(), c.settled);
  }
  // The table shows that Blink does not settle by itself, so the true result here comes from the
  // argument. The short advance gets the entered pose out first.
  AnimatorStateMachine frozen;
  frozen.SetController(AnimatorController::Make(Machine()));
  frozen.Play("Blink");
  frozen.Advance(0.02f, [](const AnimationEvent&) { return true; });
  EXPECT_TRUE(frozen.IsSettled(true)) << "speed 0 holds even a loop still";
}

// The animation system asks for frames of the clock the animator runs on,
// and none once everything is settled.
TEST(AnimatorSettled, TheSystemAsksForTheClockItsAnimatorsRunOn) {
  AnimatedProperties::Register("probe", [](GameObject*, float) {});
  World world;
  auto* animator = GameObject::Create("Timer")->AddComponent<Animator>(AnimatorController::Make(Machine()));
  // The first step shows Rest; with no parameter set, the world then has nothing to wait for but
  // an event.
  world.Step(1 / 60.0f);
  EXPECT_TRUE(world.NextStepDue().untilEvent());
  // Takes the row from Rest to Blink on the next step, and the loop then keeps asking for frames.
  animator->SetBool("bBlink", true);
  world.Step(1 / 60.0f);
  EXPECT_EQ(world.NextStepDue(), NextStep::EveryGameFrame()) << "a scaled animator moves with the game's clock";
  // No step follows the change: the answer has to come from the mode as it stands when asked.
  animator->updateMode = Animator::UpdateMode::UnscaledTime;
  EXPECT_TRUE(world.NextStepDue().now());
  // The blink is still unfinished, so only the object being inactive can end the demand for
  // frames.
  animator->gameObject()->SetActive(false);
  EXPECT_TRUE(world.NextStepDue().untilEvent()) << "an inactive animator stands still";
}
