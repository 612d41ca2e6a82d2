// Animators as the game drives them: triggers and booleans, exit times,
// events that call behaviour methods once, state lengths, curves, and the
// pop-up that closes itself from its own animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimatedProperties.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Plays small animator controllers, written out in code, through a stepped world and checks which
// state they stand in, how far it has played and which events reached the object. A test usually
// hands a definition to Make, which puts an event recorder and the animator on one object, then
// sets parameters or calls Play and lets Frames advance the world. Parameters are only acted on
// during a step, so expectations come after Frames or a direct Tick. The recorder can also switch
// off or redirect the animator from inside an event, while that step is still running.
constexpr float kFrame = 1 / 60.0f;
using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// A clip of `length` seconds whose only content is its events (or one key).
AnimationClip Clip(float length, std::vector<AnimationEvent> events = {}) {
  AnimationClip c;
  // The clip is given no length of its own: the last key, at `length`, is what makes it last that
  // long, events or not. The value equals the time in the clip.
  c.curves.push_back({"", "probe", {{0, 0}, {length, length}}});
  c.events = std::move(events);
  return c;
}

// Records the animation events that reach its object.
class EventLog : public Behaviour {
 public:
  EventLog() {
    // These names must match the ones in the clips' events, since that is how an event finds its
    // method. An event's third value becomes the argument: {0.25f, "Hit", 1} is logged as "Hit1".
    OnMessage("Hit", &EventLog::Hit);
    OnMessage("MenuOpened", &EventLog::MenuOpened);
    OnMessage("MenuClosed", &EventLog::MenuClosed);
    OnMessage("Jump", &EventLog::Jump);
    OnMessage("Freeze", &EventLog::Freeze);
  }
  void Hit(int n) { calls.push_back("Hit" + std::to_string(n)); }
  void MenuOpened() { calls.push_back("MenuOpened"); }
  void MenuClosed() {  // as a pop-up panel does: switches itself off
    calls.push_back("MenuClosed");
    gameObject()->SetActive(false);
  }
  void Jump() {
    calls.push_back("Jump");
    // Changes the state from within the animator's own step, which must then drop whatever was
    // left of state A.
    gameObject()->GetComponent<Animator>()->Play("B");
  }
  void Freeze() {
    calls.push_back("Freeze");
    gameObject()->GetComponent<Animator>()->SetEnabled(false);
  }
  std::vector<std::string> calls;
};

class AnimatorTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
    // The setter captures this fixture, and the registration is static, so it outlives the test
    // unless replaced. TearDown puts an empty setter in its place; without that, a later "probe"
    // curve would write into a destroyed fixture.
    AnimatedProperties::Register("probe", [this](GameObject*, float v) { probe = v; });
  }
  void TearDown() override { AnimatedProperties::Register("probe", [](GameObject*, float) {}); }
  // The definition is checked while the controller is made, so warnings about bad rows are in the
  // log before any frame runs. The object is named "Panel", a name the warning count in
  // MissingCurveTargetWarnsOnce looks for.
  Animator* Make(AnimatorControllerDef def) {
    object = GameObject::Create("Panel");
    log = object->AddComponent<EventLog>();
    return object->AddComponent<Animator>(AnimatorController::Make(std::move(def)));
  }
  // Each step gets the whole dt, so Frames(1, 5.0f) is one five-second frame and not 300 short
  // ones. Tests use that to cross several events or states at once.
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }

  World world;
  GameObject* object = nullptr;
  EventLog* log = nullptr;
  // No curve in these tests writes -1, so a probe still at -1 was never driven.
  float probe = -1;
};

// The first state listed is where the animator starts, here Closed. Both rows leave from any
// state, so tOpen also works from Close. Each event sits exactly at its clip's end and must still
// fire there.
AnimatorControllerDef PopUp() {
  return {.name = "PopUp",
          .parameters = {{"tOpen", Type::Trigger}, {"tClose", Type::Trigger}},
          .states = {{.name = "Closed"},
                     {.name = "Open", .clip = Clip(0.5f, {{0.5f, "MenuOpened", {}}})},
                     {.name = "Close", .clip = Clip(0.4f, {{0.4f, "MenuClosed", {}}})}},
          .transitions = {{.from = kAnyState, .to = "Open", .conditions = {{"tOpen"}}},
                          {.from = kAnyState, .to = "Close", .conditions = {{"tClose"}}}}};
}

TEST_F(AnimatorTest, TriggerMovesOnceAndIsUsedUp) {
  Animator* a = Make(PopUp());
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Closed");
  a->SetTrigger("tOpen");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Open");
  // The row is taken before time advances, so the same frame already counts for Open: 1/60 s of a
  // 0.5 s clip is 0.033.
  EXPECT_NEAR(a->normalizedTime(), kFrame / 0.5f, 1e-5) << "the frame plays in the new state";
  Frames(1);
  // Two frames read 0.067, while a restart would read 0.033 again; the limit of 0.05 lies between
  // them.
  EXPECT_GT(a->normalizedTime(), 1.5f * kFrame / 0.5f) << "a used trigger does not restart the state";

  a->SetTrigger("tClose");
  a->ResetTrigger("tClose");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Open") << "a reset trigger never fires";
}

TEST_F(AnimatorTest, TriggerWaitsUntilARowCanUseIt) {
  Animator* a = Make({.name = "Counter",
                      .parameters = {{"tTaskCompleted", Type::Trigger}},
                      .states = {{.name = "Idle"}, {.name = "Busy", .clip = Clip(0.5f)}, {.name = "Pulse", .clip = Clip(0.3f)}},
                      .transitions = {{.from = "Idle", .to = "Pulse", .conditions = {{"tTaskCompleted"}}},
                                      {.from = "Pulse", .to = "Idle", .hasExitTime = true, .exitTime = 1}}});
  a->Play("Busy");
  a->SetTrigger("tTaskCompleted");
  Frames(10);
  EXPECT_EQ(a->currentStateName(), "Busy") << "no row leaves Busy";
  a->Play("Idle");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Pulse");
  // Pulse has already played one frame, so these bring it to 19/60 = 0.317 s, just past its 0.3 s.
  // The spare frame keeps rounding from deciding the result.
  Frames(18);  // 0.3 s
  EXPECT_EQ(a->currentStateName(), "Idle");
  Frames(5);
  EXPECT_EQ(a->currentStateName(), "Idle") << "the trigger was used by the first pulse";
}

TEST_F(AnimatorTest, ExitTimeEndsAStateAndCarriesTheRestOfTheFrame) {
  auto def = [] {
    return AnimatorControllerDef{
        .name = "Chain",
        .states = {{.name = "A", .clip = Clip(1)}, {.name = "B", .clip = Clip(2)}, {.name = "C"}},
        .transitions = {{.from = "A", .to = "B", .hasExitTime = true, .exitTime = 1},
                        {.from = "B", .to = "C", .hasExitTime = true, .exitTime = 0.5f}}};
  };
  Animator* a = Make(def());
  Frames(59);
  EXPECT_EQ(a->currentStateName(), "A");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "B");

  // One long frame runs through A, and half of B's leftover reaches C.
  a->Play("A");
  // A uses 1 s of the step and the other 0.5 s goes to B, which is 0.25 of its 2 s.
  Frames(1, 1.5f);
  EXPECT_EQ(a->currentStateName(), "B");
  EXPECT_NEAR(a->normalizedTime(), 0.25f, 1e-5);
  // B leaves at half its length, 1 s, and has played 0.5 s. Normalized time is not held at 1: C
  // reads 1.5.
  Frames(1, 2.0f);  // 0.5 s more of B, 1.5 s of C
  EXPECT_EQ(a->currentStateName(), "C");
  EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-5) << "C has no clip and counts as one second";
}

TEST_F(AnimatorTest, EventsFireOnceEvenAcrossABigStep) {
  auto events = [] {
    return std::vector<AnimationEvent>{{0, "Hit", 0}, {0.25f, "Hit", 1}, {0.5f, "Hit", 2}, {1, "Hit", 3}};
  };
  Animator* a = Make({.name = "Events",
                      .states = {{.name = "Once", .clip = Clip(1, events())},
                                 {.name = "Loop", .clip = Clip(1, {{0.5f, "Hit", 9}}), .loop = true}}});
  // 1.5 s, well past the end, so the events at the very start and the very end are both covered
  // and neither may repeat.
  Frames(90);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit0", "Hit1", "Hit2", "Hit3"}));

  log->calls.clear();
  // Once is already the current state; playing it again rewinds it, so all its events are due once
  // more.
  a->Play("Once");
  Frames(1, 5.0f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit0", "Hit1", "Hit2", "Hit3"}));
  Frames(1, 5.0f);
  EXPECT_EQ(log->calls.size(), 4u) << "a finished clip fires nothing more";

  // A looping state fires once per loop crossed.
  log->calls.clear();
  a->Play("Loop");
  // 2.75 s passes the event at 0.5, 1.5 and 2.5, hence three calls.
  Frames(1, 2.75f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit9", "Hit9", "Hit9"}));
}

TEST_F(AnimatorTest, StateLengthFollowsTheStateSpeed) {
  Animator* a = Make({.name = "Tool",
                      .parameters = {{"tDusterClean", Type::Trigger}},
                      .states = {{.name = "Idle"}, {.name = "DusterClean", .clip = Clip(0.8f), .speed = 2}},
                      .transitions = {{.from = "Idle", .to = "DusterClean", .conditions = {{"tDusterClean"}}},
                                      {.from = "DusterClean", .to = "Idle", .hasExitTime = true, .exitTime = 1}}});
  EXPECT_FLOAT_EQ(a->GetCurrentStateLength(), 1) << "a state without a clip lasts a second";
  a->SetTrigger("tDusterClean");
  EXPECT_FLOAT_EQ(a->GetCurrentStateLength(), 1) << "the trigger acts in the next animation step";
  Frames(1);
  // The length is the clip's divided by the state's speed: 0.8 / 2 = 0.4 s.
  EXPECT_FLOAT_EQ(a->GetCurrentStateLength(), 0.4f);
  // 23 frames in all, 0.383 s, still short of 0.4 s; the 24th reaches it.
  Frames(22);
  EXPECT_EQ(a->currentStateName(), "DusterClean");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Idle") << "0.4 s after it began";
}

TEST_F(AnimatorTest, BoolRowsHoldWithoutRestarting) {
  Animator* a = Make({.name = "TimeLeft",
                      .parameters = {{"bTimerBlink", Type::Bool}},
                      .states = {{.name = "Normal"}, {.name = "Blink", .clip = Clip(0.5f), .loop = true}},
                      .transitions = {{.from = kAnyState, .to = "Blink", .conditions = {{"bTimerBlink", Mode::If}}},
                                      {.from = "Blink",
                                       .to = "Normal",
                                       .conditions = {{"bTimerBlink", Mode::IfNot}},
                                       .hasExitTime = true,
                                       .exitTime = 1}}});
  a->SetBool("bTimerBlink", true);
  EXPECT_TRUE(a->GetBool("bTimerBlink"));
  // 0.75 s of a 0.5 s loop. The bool stays true throughout, so the Any row matches on every frame
  // and must be passed over while Blink is current.
  Frames(45);
  EXPECT_EQ(a->currentStateName(), "Blink");
  EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-3) << "an Any row does not restart the state it leads to";
  a->SetBool("bTimerBlink", false);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Blink") << "a looping state leaves only as a loop ends";
  // Blink stood at 1.5 loops when the bool fell. Frame 46 is mid-loop; frame 60 ends the second
  // loop at 1.0 s, and only there is the exit time met again.
  Frames(14);
  EXPECT_EQ(a->currentStateName(), "Normal");
}

TEST_F(AnimatorTest, NumberConditions) {
  Animator* a = Make({.name = "Numbers",
                      .parameters = {{"day", Type::Int}, {"speed", Type::Float, 0.5f}},
                      .states = {{.name = "Idle"}, {.name = "Sixth"}, {.name = "Other"}, {.name = "Fast"}, {.name = "Slow"}},
                      .transitions = {{.from = "Idle", .to = "Sixth", .conditions = {{"day", Mode::Equals, 6}}},
                                      {.from = "Idle", .to = "Other", .conditions = {{"day", Mode::NotEqual, 0}}},
                                      {.from = "Idle", .to = "Fast", .conditions = {{"speed", Mode::Greater, 1}}},
                                      {.from = "Idle", .to = "Slow", .conditions = {{"speed", Mode::Less, 0.25f}}}}});
  struct Case { int day; float speed; const char* want; };
  // Rows are tried in the order listed: day 6 also satisfies NotEqual 0, but the Equals row comes
  // first and gives Sixth. A speed of 0.5 lies between the two speed limits, so it matches
  // neither.
  const Case cases[] = {{0, 0.5f, "Idle"}, {6, 0.5f, "Sixth"}, {2, 0.5f, "Other"}, {0, 1.5f, "Fast"}, {0, 0.1f, "Slow"}};
  for (const Case& c : cases) {
    a->Play("Idle");
    a->SetInteger("day", c.day);
    a->SetFloat("speed", c.speed);
    Frames(1);
    EXPECT_EQ(a->currentStateName(), c.want) << c.day << " " << c.speed;
  }
  // Unlike a trigger, a number is not used up by the row that tests it: the last case's values are
  // still there.
  EXPECT_EQ(a->GetInteger("day"), 0);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.1f);
}

TEST_F(AnimatorTest, PopUpOpensClosesItselfAndStartsOverWhenShownAgain) {
  Animator* a = Make(PopUp());
  a->SetTrigger("tOpen");
  Frames(31);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"MenuOpened"}));
  a->SetTrigger("tClose");
  a->ResetTrigger("tOpen");
  // MenuClosed is due after 24 frames and switches the object off; the remaining six must neither
  // move the animator nor fire the event again.
  Frames(30);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"MenuOpened", "MenuClosed"}));
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(a->currentStateName(), "Close") << "switched off where it stood";

  a->SetTrigger("tClose");  // set while off: lost, as the panel is reset when shown
  // Showing the object again returns the animator to its first state and drops pending triggers.
  // The five frames below would let a surviving tClose show itself.
  object->SetActive(true);
  EXPECT_EQ(a->currentStateName(), "Closed");
  Frames(5);
  EXPECT_EQ(a->currentStateName(), "Closed");
  a->SetTrigger("tOpen");
  Frames(31);
  EXPECT_EQ(log->calls.back(), "MenuOpened");
}

TEST_F(AnimatorTest, SetUpBeforeTheFirstEnableIsKept) {
  Animator* a = nullptr;
  {
    // Holds back the first enable until the block ends. Enabling an object again resets its
    // animator, as the pop-up test shows, so the first enable has to be the exception that keeps
    // the bool and the state set here.
    BuildScope build;
    GameObject* o = GameObject::Create("Button");
    a = o->AddComponent<Animator>(AnimatorController::Make(
        {.name = "Button", .parameters = {{"bPointerIn", Type::Bool}}, .states = {{.name = "Normal"}, {.name = "Pressed"}}}));
    a->SetBool("bPointerIn", true);
    a->Play("Pressed");
  }
  EXPECT_TRUE(a->GetBool("bPointerIn"));
  EXPECT_EQ(a->currentStateName(), "Pressed");
}

TEST_F(AnimatorTest, EventsThatChangeTheAnimatorEndTheStep) {
  Animator* a = Make({.name = "Jumper",
                      .states = {{.name = "A", .clip = Clip(1, {{0.1f, "Jump", {}}, {0.2f, "Hit", 1}})},
                                 {.name = "B", .clip = Clip(1, {{0, "Hit", 2}})},
                                 {.name = "Off", .clip = Clip(1, {{0.1f, "Freeze", {}}, {0.2f, "Hit", 3}})}}});
  // The step would cover Jump at 0.1 s and Hit 1 at 0.2 s. Jump moves to B, so Hit 1 is dropped,
  // and B's own event at time 0 waits for the next frame.
  Frames(1, 0.5f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Jump"}));
  EXPECT_EQ(a->currentStateName(), "B");
  Frames(1);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Jump", "Hit2"}));

  log->calls.clear();
  a->Play("Off");
  Frames(1, 0.5f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Freeze"})) << "a switched-off animator fires nothing more";
}

TEST_F(AnimatorTest, CurvesDriveChildrenAndRegisteredProperties) {
  AnimationClip grow;
  // Paths start at the animator's object: an empty one means that object itself, and a slash steps
  // down to a child. The children are created only after the animator, so they have to be found
  // later than its creation.
  grow.curves = {{"AnimationHolder", "scale", {{0, 0}, {0.5f, 1}}},
                 {"AnimationHolder/Body", "angle", {{0, 0}, {0.25f, 90}, {0.25f, 180}}},
                 {"", "probe", {{0, 10}, {0.5f, 20}}}};
  Animator* a = Make({.name = "Grow", .states = {{.name = "Open", .clip = grow}}});
  GameObject* holder = GameObject::Create("AnimationHolder", object->transform());
  GameObject* body = GameObject::Create("Body", holder->transform());
  // Tick is called directly to give exact fractions: scale 0.125 / 0.5 = 0.25, angle 90 * 0.125 /
  // 0.25 = 45, probe 10 + 10 * 0.25 = 12.5.
  a->Tick(0.125f);
  EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 0.25f);
  EXPECT_FLOAT_EQ(holder->transform()->localScale().z, 0.25f);
  EXPECT_FLOAT_EQ(body->transform()->localAngle(), 45);
  EXPECT_FLOAT_EQ(probe, 12.5f);
  a->Tick(0.125f);
  EXPECT_FLOAT_EQ(body->transform()->localAngle(), 180) << "two keys at one time make a jump";
  a->Tick(10);
  EXPECT_FLOAT_EQ(holder->transform()->localScale().y, 1) << "a finished clip holds its last pose";
  EXPECT_FLOAT_EQ(probe, 20);
}

TEST_F(AnimatorTest, TimeScaleAndUpdateMode) {
  Animator* a = Make({.name = "T", .states = {{.name = "S", .clip = Clip(10)}}});
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
  a->updateMode = Animator::UpdateMode::UnscaledTime;
  // 0.5 s of unscaled time in a 10 s clip gives 0.05, although the time scale is still 0.
  Frames(30);
  EXPECT_NEAR(a->normalizedTime(), 0.05f, 1e-5);
  Time::SetTimeScale(1);
  a->speed = 2;
  // Another 0.5 s at double speed adds 1 s, or 0.1, to the 0.05 already played.
  Frames(30);
  EXPECT_NEAR(a->normalizedTime(), 0.15f, 1e-5);
}

// The animation step runs after Update and before LateUpdate.
class Driver : public Behaviour {
 public:
  // Must be set before the first step, as Update uses it without a check.
  Animator* anim = nullptr;
  std::string seenInLateUpdate;
  void Update() override { anim->SetTrigger("tOpen"); }
  void LateUpdate() override { seenInLateUpdate = anim->currentStateName(); }
};

TEST_F(AnimatorTest, StepsBetweenUpdateAndLateUpdate) {
  Animator* a = Make(PopUp());
  auto* d = object->AddComponent<Driver>();
  d->anim = a;
  Frames(1);  // Start runs this frame, Update too
  // Were the animation step before Update or after LateUpdate, this would still read "Closed".
  EXPECT_EQ(d->seenInLateUpdate, "Open");
}

TEST_F(AnimatorTest, BadRowsAreLeftOutAndBadCallsWarn) {
  Animator* a = Make({.name = "Bad",
                      .parameters = {{"tGo", Type::Trigger}, {"flag", Type::Bool}},
                      .states = {{.name = "A"}, {.name = "B"}},
                      .transitions = {{.from = "A", .to = "Nowhere", .conditions = {{"tGo"}}},
                                      {.from = "A", .to = "B", .conditions = {{"missing"}}},
                                      {.from = "A", .to = "B", .conditions = {{"flag", Mode::Greater, 1}}},
                                      {.from = "A", .to = "B"},
                                      {.from = "A", .to = "B", .conditions = {{"tGo"}}}}});
  // Four rows are dropped, each for its own reason: an unknown target state, an unknown parameter,
  // a bool compared as a number, and neither condition nor exit time.
  EXPECT_EQ(a->controller()->rows().size(), 1u);
  EXPECT_TRUE(Debug::Contains("names an unknown state", LogLevel::Warning));
  EXPECT_TRUE(Debug::Contains("no parameter missing", LogLevel::Warning));
  EXPECT_TRUE(Debug::Contains("flag cannot be tested that way", LogLevel::Warning));
  EXPECT_TRUE(Debug::Contains("no condition and no exit time", LogLevel::Warning));

  a->SetBool("tGo", true);
  EXPECT_TRUE(Debug::Contains("tGo is a trigger, not a bool", LogLevel::Warning));
  a->SetTrigger("nothing");
  EXPECT_TRUE(Debug::Contains("parameter nothing does not exist", LogLevel::Warning));
  a->Play("Nowhere");
  EXPECT_TRUE(Debug::Contains("no state Nowhere", LogLevel::Warning));
  EXPECT_EQ(a->currentStateName(), "A");
  a->SetTrigger("tGo");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "B") << "the good row still works";
}

TEST_F(AnimatorTest, MissingCurveTargetWarnsOnce) {
  AnimationClip c;
  c.curves = {{"Gone", "scale", {{0, 1}}}, {"", "no.such.property", {{0, 1}}}};
  Make({.name = "Missing", .states = {{.name = "S", .clip = c}}});
  // Two curves lack a target and are met on three frames, yet the animator may warn only once in
  // all.
  Frames(3);
  int warnings = 0;
  for (const auto& line : Debug::Lines())
    if (line.level == LogLevel::Warning && line.text.find("Animator on Panel") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST(AnimationCurveTest, Evaluate) {
  const AnimationCurve curve{"", "x", {{0.5f, 1}, {1.5f, 3}, {2, 10}, {2, -1}}};
  struct Case { float t, want; };
  // Between keys the value runs straight: at 1.75 it is halfway from 3 to 10, so 6.5. Before the
  // first key and after the last the nearest value holds, and where two keys share time 2 the
  // later one wins.
  const Case cases[] = {{0, 1}, {0.5f, 1}, {1, 2}, {1.5f, 3}, {1.75f, 6.5f}, {2, -1}, {9, -1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.want) << c.t;
  // A curve without keys reads as 0.
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

}  // namespace
