// When a world next needs a frame: each source's answer, the safe default
// for behaviours that keep their own Update, quiet repeating invokes, and
// idle time passing on the clocks as the skipped frames would have.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/NextStep.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// A World is given sources of future work, such as waits, invokes, systems and behaviours with
// their own Update, and is then asked through NextStepDue when it next needs a frame. The answer
// is now, a time on the scaled or the unscaled clock, or not until some event. Plain overrides no
// update method, so once started it asks for nothing and whatever a test adds is what shows. Later
// tests turn answers into real seconds and move the clocks with PassIdleTime, without running the
// frames between.
constexpr float kStep = 1.0f / 60.0f;

// A behaviour with no frame work of its own: only what it starts counts.
class Plain : public Behaviour {
 public:
  Plain() {
    OnMessage("Tick", &Plain::Tick);
  }
  int ticks = 0;
  bool quiet = false;
  void Tick() { ++ticks; }
  // Quiet covers "Tick" alone and is off by default. A quiet invoke does not count towards the
  // next step due, and its missed calls may be dropped when idle time passes.
  [[nodiscard]] bool InvokeIsQuiet(const std::string& method) const override { return quiet && method == "Tick"; }
};

// Forgot to say when it is idle: it must keep the loop awake.
class Polls : public Behaviour {
 public:
  void Update() override {}
};

class PollsHonestly : public Behaviour {
 public:
  bool busy = false;
  void LateUpdate() override {}
  // This answer replaces the default for a behaviour with frame work of its own, which is to ask
  // for a frame at once.
  [[nodiscard]] NextStep NextUpdateDue() const override { return busy ? NextStep::Now() : NextStep::UntilEvent(); }
};

class NextStepTest : public ::testing::Test {
 protected:
  // The step matters: a behaviour that has not started asks for a frame at once, and that would
  // hide every later answer in a test.
  void SetUp() override {
    host = GameObject::Create("Host")->AddComponent<Plain>();
    world.Step(kStep);  // starts it
  }
  [[nodiscard]] NextStep Due() const { return world.NextStepDue(); }
  World world;
  Plain* host = nullptr;
};

}  // namespace

TEST(NextStep, EachSourceSaysWhenItIsDue) {
  struct Case {
    const char* what;
    std::function<void(Plain*)> start;
    // A function rather than a value, because the clock readings are known only after the case's
    // world has taken its first step.
    std::function<NextStep(double t, double u)> expected;  // from the scaled and unscaled clocks
  };
  const std::vector<Case> cases = {
      {"nothing going on", [](Plain*) {}, [](double, double) { return NextStep::UntilEvent(); }},
      {"WaitForSeconds", [](Plain* h) { h->StartCoroutine([]() -> Routine { co_await WaitForSeconds{2}; }()); },
       [](double t, double) { return NextStep::AtGameTime(t + 2); }},
      {"WaitForSecondsRealtime",
       [](Plain* h) { h->StartCoroutine([]() -> Routine { co_await WaitForSecondsRealtime{1.5f}; }()); },
       [](double, double u) { return NextStep::AtRealtime(u + 1.5); }},
      {"NextFrame", [](Plain* h) { h->StartCoroutine([]() -> Routine { co_await NextFrame{}; }()); },
       [](double, double) { return NextStep::Now(); }},
      {"WaitForEndOfFrame", [](Plain* h) { h->StartCoroutine([]() -> Routine { co_await WaitForEndOfFrame{}; }()); },
       [](double, double) { return NextStep::Now(); }},
      {"WaitUntil (a condition may turn at any time)",
       [](Plain* h) { h->StartCoroutine([]() -> Routine { co_await WaitUntil{[] { return false; }}; }()); },
       [](double, double) { return NextStep::Now(); }},
      {"Invoke", [](Plain* h) { h->Invoke("Tick", 3); }, [](double t, double) { return NextStep::AtGameTime(t + 3); }},
      {"InvokeRepeating", [](Plain* h) { h->InvokeRepeating("Tick", 0.5f, 1); },
       [](double t, double) { return NextStep::AtGameTime(t + 0.5); }},
      {"an invoke on an inactive object", [](Plain* h) { h->Invoke("Tick", 3); h->gameObject()->SetActive(false); },
       [](double, double) { return NextStep::UntilEvent(); }},
      {"a behaviour that has not started", [](Plain*) { GameObject::Create("New")->AddComponent<Plain>(); },
       [](double, double) { return NextStep::Now(); }},
      {"a scene load asked for in a callback",
       [](Plain*) {
         World::Current().RegisterScene("Elsewhere", [] {});
         // Under the guard the load is not carried out on the spot but left pending, and the
         // pending load is what needs a frame.
         CallbackGuard callback;  // as a message or an application event would be
         World::Current().RequestSceneLoad("Elsewhere");
       },
       [](double, double) { return NextStep::Now(); }},
      {"an application pause not yet applied",
       [](Plain* h) {
         // The hold is requested in the middle of a frame, so it is still waiting to be applied
         // when that step ends. The system gives its own UntilEvent answer because a system
         // without one asks for a frame at once, which would make the case pass for the wrong
         // reason.
         World::Current().AddSystem(Phase::Input, [h] { World::Current().HoldApplicationPause(h, true); },
                                    [] { return NextStep::UntilEvent(); });
         World::Current().Step(kStep);
       },
       [](double, double) { return NextStep::Now(); }},
      {"a system without an answer", [](Plain*) { World::Current().AddSystem(Phase::Render, [] {}); },
       [](double, double) { return NextStep::Now(); }},
      {"a system with one",
       [](Plain*) {
         // The clock is read once here, so the system keeps naming the same moment instead of one
         // that moves ahead with each question.
         const double u = Time::unscaledTime();
         World::Current().AddSystem(Phase::Render, [] {}, [u] { return NextStep::AtRealtime(u + 9); });
       },
       [](double, double u) { return NextStep::AtRealtime(u + 9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each case, since the earliest answer wins and a source left over from one
    // case would mask the next.
    World world;
    auto* host = GameObject::Create("Host")->AddComponent<Plain>();
    world.Step(kStep);
    // Read before the source starts, as its wait counts from these values: with a scaled time of
    // t, WaitForSeconds{2} is due at t + 2.
    const double t = Time::time(), u = Time::unscaledTime();
    c.start(host);
    const NextStep due = world.NextStepDue(), expected = c.expected(t, u);
    EXPECT_EQ(due.now(), expected.now());
    // Times are compared only when a frame is not needed at once. Both clocks are checked, so a
    // wait on one must not also set a time on the other.
    if (!expected.now()) {
      EXPECT_DOUBLE_EQ(due.realtime(), expected.realtime());
      EXPECT_DOUBLE_EQ(due.gameTime(), expected.gameTime());
    }
  }
}

TEST_F(NextStepTest, TheEarliestAnswerWins) {
  host->Invoke("Tick", 3);
  host->StartCoroutine([]() -> Routine { co_await WaitForSeconds{1}; }());
  // The wait of 1 second beats the invoke at 3 seconds; the NextFrame wait added next beats both.
  EXPECT_DOUBLE_EQ(Due().gameTime(), Time::time() + 1);
  host->StartCoroutine([]() -> Routine { co_await NextFrame{}; }());
  EXPECT_TRUE(Due().now());
}

// The fault this guards against: a behaviour that polls in its Update but
// never says when it is idle would freeze on a sleeping screen.
TEST_F(NextStepTest, AnUpdateOfItsOwnKeepsTheLoopAwakeUnlessItAnswers) {
  auto* forgetful = GameObject::Create("Forgetful")->AddComponent<Polls>();
  for (int i = 0; i < 3; ++i) world.Step(kStep);
  EXPECT_TRUE(Due().now()) << "safe by default";
  forgetful->SetEnabled(false);
  EXPECT_TRUE(Due().untilEvent()) << "a switched-off behaviour is not updated, so it asks for nothing";

  auto* honest = GameObject::Create("Honest")->AddComponent<PollsHonestly>();
  // Starts the new behaviour; until then it would ask for a frame whatever it answers itself. The
  // next check also relies on the forgetful one being disabled.
  world.Step(kStep);
  EXPECT_TRUE(Due().untilEvent());
  honest->busy = true;
  EXPECT_TRUE(Due().now());
}

// SecondsFromNow converts a due time into real seconds and is empty when that time cannot arrive
// as things stand. A scaled time 2 seconds ahead is 2 / 0.5 = 4 real seconds away at half speed,
// and has no answer at scale 0 or during an application pause.
TEST(NextStep, ScaledTimesNeverComeWhileTheGameClockStands) {
  World world;
  world.Step(kStep);
  const NextStep inTwo = NextStep::AtGameTime(Time::time() + 2);
  ASSERT_TRUE(inTwo.SecondsFromNow());
  EXPECT_NEAR(*inTwo.SecondsFromNow(), 2, 1e-9);
  Time::SetTimeScale(0.5f);
  EXPECT_NEAR(*inTwo.SecondsFromNow(), 4, 1e-9) << "half speed: twice the real time";
  Time::SetTimeScale(0);
  EXPECT_FALSE(inTwo.SecondsFromNow()) << "time scale 0";
  EXPECT_FALSE(NextStep::EveryGameFrame().SecondsFromNow());
  Time::SetTimeScale(1);
  const int holder = 0;
  world.HoldApplicationPause(&holder, true);
  // The hold takes effect in a step, so without this one the game clock would still count as
  // running.
  world.Step(kStep);
  EXPECT_FALSE(inTwo.SecondsFromNow()) << "application paused";
  const NextStep realtime = NextStep::AtRealtime(Time::unscaledTime() + 1);
  ASSERT_TRUE(realtime.SecondsFromNow());
  EXPECT_NEAR(*realtime.SecondsFromNow(), 1, 1e-9) << "the unscaled clock runs on";
  EXPECT_NEAR(*NextStep::AtRealtime(0).SecondsFromNow(), 0, 1e-12) << "overdue: at once";
}

// Idle time moves the clocks, and a quiet repeating call skips the calls
// that fell in the gap, landing on the same beat as if every frame had run.
TEST_F(NextStepTest, IdleTimePassesAsTheSkippedFramesWould) {
  // The beats fall at t0 + 1, t0 + 2 and so on. Passing 10.25 seconds skips ten of them while the
  // call is quiet, leaving t0 + 11 as the next.
  host->InvokeRepeating("Tick", 1, 1);
  host->quiet = true;
  EXPECT_TRUE(Due().untilEvent()) << "a quiet call does not wake the loop";
  const double t0 = Time::time(), u0 = Time::unscaledTime();
  world.PassIdleTime(10.25);
  EXPECT_NEAR(Time::time(), t0 + 10.25, 1e-9);
  EXPECT_NEAR(Time::unscaledTime(), u0 + 10.25, 1e-9);
  // Switched off only after the idle time has passed: the ten beats are already dropped, and the
  // invoke counts towards the next step again.
  host->quiet = false;
  EXPECT_NEAR(Due().gameTime(), t0 + 11, 1e-6) << "the next beat, not the ten missed ones";
  world.Step(kStep);
  EXPECT_EQ(host->ticks, 0);
  // With the step before, this makes 51 steps, or 0.85 seconds, taking the clock from t0 + 10.25
  // to about t0 + 11.1: past the eleventh beat but short of the twelfth.
  for (int i = 0; i < 50; ++i) world.Step(kStep);
  EXPECT_EQ(host->ticks, 1) << "no catching up";
  // The clock goes from about t0 + 11.1 to t0 + 12.6, over the beat at t0 + 12. As the call is no
  // longer quiet, that beat is kept and runs in the next step.
  world.PassIdleTime(1.5);  // a wake-up that came late, past a call that was not quiet
  world.Step(kStep);
  EXPECT_EQ(host->ticks, 2) << "a call that would change something is never skipped";

  const int holder = 0;
  world.HoldApplicationPause(&holder, true);
  world.Step(kStep);
  // Taken after the step that applies the pause, so the comparison covers the idle time alone.
  const double paused = Time::time();
  world.PassIdleTime(5);
  EXPECT_DOUBLE_EQ(Time::time(), paused) << "the game's clock stands while the application is paused";
}
