// Routines: waits, nesting, stopping by name, paused clocks and invokes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class Host : public Behaviour {
 public:
  Host() {
    OnRoutine("Countdown", &Host::Countdown);
    OnMessage("Tick", &Host::Tick);
  }
  std::vector<std::string> log;
  int ticks = 0;
  bool flag = false;

  Routine Countdown() {
    log.push_back("start");
    co_await WaitForSeconds{2};
    log.push_back("after 2s");
  }
  Routine Inner() {
    log.push_back("inner start");
    co_await WaitForSeconds{0.5f};
    log.push_back("inner end");
  }
  Routine Outer() {
    log.push_back("outer start");
    co_await Inner();
    log.push_back("outer resumed");
    co_await NextFrame{};
    log.push_back("outer next frame");
  }
  Routine WaitsForFlag() {
    co_await WaitUntil{[this] { return flag; }};
    log.push_back("flag seen");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame " + std::to_string(Time::frameCount()));
  }
  Routine FinishesAtOnce() { co_return; }
  Routine AwaitsManyThatFinishAtOnce(int count) {
    for (int i = 0; i < count; ++i) co_await FinishesAtOnce();
    log.push_back("all awaited");
  }
  Routine StopsItself() {
    log.push_back("before stop");
    StopCoroutine("Self");
    co_await NextFrame{};
    log.push_back("never");
  }
  void Tick() {
    ++ticks;
    tickTimes.push_back(Time::time());
  }
  std::vector<double> tickTimes;
};

// Starts its routine from Update, before the frame's routine phase runs.
class StartsInUpdate : public Behaviour {
 public:
  std::vector<std::string> log;
  void Update() override {
    if (started_) return;
    started_ = true;
    StartCoroutine(WaitsAFrame());
  }

 private:
  Routine WaitsAFrame() {
    log.push_back("started in frame " + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log.push_back("resumed in frame " + std::to_string(Time::frameCount()));
  }
  bool started_ = false;
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { host = GameObject::Create("Host")->AddComponent<Host>(); }
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }
  World world;
  Host* host = nullptr;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesOnTime) {
  host->StartCoroutine("Countdown");
  EXPECT_EQ(host->log, std::vector<std::string>{"start"});
  Run(2.0f - kStep);
  EXPECT_EQ(host->log.size(), 1u);
  Run(kStep);  // exactly 2 s of steps, not one frame later
  EXPECT_EQ(host->log.back(), "after 2s");
}

TEST_F(RoutineTest, NestedRoutineResumesItsCallerInTheSameFrame) {
  host->StartCoroutine(host->Outer());
  Run(0.5f);
  EXPECT_EQ(host->log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer resumed"}));
  Run(kStep);
  EXPECT_EQ(host->log.back(), "outer next frame");
}

// Each await hands control to the nested routine and back; done by nested
// calls, a long list of entries that need no wait would overflow the stack.
TEST_F(RoutineTest, AwaitingAMillionRoutinesThatFinishAtOnceKeepsTheStackFlat) {
  host->StartCoroutine(host->AwaitsManyThatFinishAtOnce(1'000'000));
  EXPECT_EQ(host->log, std::vector<std::string>{"all awaited"});
}

// The routine phase comes after Update in the same frame: a next-frame wait
// begun in Update must not count that phase as its next frame.
TEST_F(RoutineTest, ANextFrameWaitBegunInUpdateResumesInTheNextFrame) {
  auto* starter = host->gameObject()->AddComponent<StartsInUpdate>();
  world.Step(kStep);
  EXPECT_EQ(starter->log, std::vector<std::string>{"started in frame 1"});
  world.Step(kStep);
  EXPECT_EQ(starter->log, (std::vector<std::string>{"started in frame 1", "resumed in frame 2"}));
}

TEST_F(RoutineTest, StopByNameEndsOnlyThatName) {
  host->StartCoroutine("Countdown");
  host->StartCoroutine("Other", host->Outer());
  EXPECT_TRUE(host->IsRunning("Countdown"));
  host->StopCoroutine("Countdown");
  EXPECT_FALSE(host->IsRunning("Countdown"));
  Run(3);
  EXPECT_EQ(host->log, (std::vector<std::string>{"start", "outer start", "inner start", "inner end", "outer resumed",
                                                 "outer next frame"}));
}

TEST_F(RoutineTest, StoppingItselfWhileRunningIsSafe) {
  host->StartCoroutine("Self", host->StopsItself());
  Run(0.1f);
  EXPECT_EQ(host->log, std::vector<std::string>{"before stop"});
}

TEST_F(RoutineTest, NestedWaitStandsStillWhileTheClockIsPaused) {
  host->StartCoroutine(host->Outer());
  Run(0.25f);
  Time::SetTimeScale(0);
  Run(5);
  EXPECT_EQ(host->log.size(), 2u);  // the inner wait has not ended
  Time::SetTimeScale(1);
  Run(0.25f);
  EXPECT_EQ(host->log.back(), "outer resumed");
}

TEST_F(RoutineTest, ConditionAndEndOfFrameWaits) {
  host->StartCoroutine(host->WaitsForFlag());
  host->StartCoroutine(host->EndOfFrame());
  world.Step(kStep);
  EXPECT_EQ(host->log, std::vector<std::string>{"end of frame 1"});
  host->flag = true;
  world.Step(kStep);
  EXPECT_EQ(host->log.back(), "flag seen");
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutines) {
  host->StartCoroutine("Countdown");
  host->gameObject()->SetActive(false);
  Run(3);
  EXPECT_EQ(host->log.size(), 1u);
  host->gameObject()->SetActive(true);
  host->StartCoroutine("Countdown");
  GameObject::Destroy(host->gameObject());
  Run(3);  // the routine's frame is gone with its behaviour; nothing crashes
}

TEST_F(RoutineTest, InvokeRepeatingCallsTheMethodEverySecond) {
  host->InvokeRepeating("Tick", 1, 1);
  Run(1 - kStep);
  EXPECT_EQ(host->ticks, 0);
  Run(kStep);
  EXPECT_EQ(host->ticks, 1);
  Run(4);
  EXPECT_EQ(host->ticks, 5);
  host->CancelInvoke("Tick");
  Run(3);
  EXPECT_EQ(host->ticks, 5);
}

TEST_F(RoutineTest, InvokeRepeatingKeepsItsRateOnUnevenFrames) {
  // Each call is due a whole number of rates after the first, not a rate
  // after the frame that happened to run the last one, so lateness never
  // adds up: every call comes within one frame of its time.
  constexpr float kRate = 0.25f;
  constexpr float kFrames[] = {0.03f, 0.11f, 0.05f, 0.017f};  // none as long as the rate
  host->InvokeRepeating("Tick", kRate, kRate);
  for (int i = 0; Time::time() < 20; ++i) world.Step(kFrames[i % 4]);
  EXPECT_EQ(host->ticks, 80);
  for (size_t k = 0; k < host->tickTimes.size(); ++k) {
    const double due = kRate * static_cast<double>(k + 1);
    EXPECT_GE(host->tickTimes[k], due - 1e-4) << "call " << k;
    EXPECT_LT(host->tickTimes[k], due + 0.11) << "call " << k;
  }
}

}  // namespace
