// The frame loop with a scripted video backend: what the pump reports is
// handed on to the engine (input, screen size, focus), and while the window
// is away the world does not step: the game is told it is paused and its
// clock shows, when it comes back, only the time it was played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopTestDevices.h"
#include "app/FrameLoop.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

constexpr float kAwayFrame = 0.1f;  // a minimised window's frames are slow

// Frame n reports script[n]; after the script the window is closed.
class ScriptedVideo final : public WindowlessVideo {
 public:
  std::vector<PlatformEvents> script;

  float WaitFrame() override { return away_ ? kAwayFrame : kFixedStep; }
  [[nodiscard]] PlatformEvents PumpEvents() override {
    PlatformEvents events;
    if (frame_ < script.size()) events = script[frame_];
    else events.quit = true;
    ++frame_;
    for (const WindowChange change : events.window) {
      if (change == WindowChange::WentAway) away_ = true;
      if (change == WindowChange::CameBack) away_ = false;
    }
    return events;
  }

 private:
  size_t frame_ = 0;
  bool away_ = false;
};

class GameSide : public Behaviour {
 public:
  std::vector<std::string> told;
  int updates = 0, backKeys = 0;
  void Update() override {
    ++updates;
    backKeys += Input::GetKeyDown(Key::Escape) ? 1 : 0;
  }
  void OnApplicationPause(bool paused) override { told.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { told.push_back(focused ? "focus" : "blur"); }
};

PlatformEvents With(std::vector<WindowChange> window) {
  PlatformEvents events;
  events.window = std::move(window);
  return events;
}

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1280, 720, 1);
    EventSystem::Install(world);
    game = GameObject::Create("Game")->AddComponent<GameSide>();
  }
  World world;
  ScriptedVideo video;
  CountingAudio audio;
  GameSide* game = nullptr;
};

}  // namespace

TEST_F(FrameLoopTest, NothingStepsWhileTheWindowIsAway) {
  video.script.resize(30);  // 10 frames played, 15 away, 5 played
  video.script[10] = With({WindowChange::FocusLost, WindowChange::WentAway});
  video.script[25] = With({WindowChange::CameBack, WindowChange::FocusGained});
  EXPECT_EQ(RunFrames(world, video, audio, {}), LoopEnd::Quit);

  EXPECT_EQ(game->told, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_EQ(game->updates, 15);
  EXPECT_EQ(Time::frameCount(), 15);
  EXPECT_NEAR(Time::time(), 15 * VideoBackend::kFixedStep, 1e-6);  // not a moment of the 1.5 s away
  EXPECT_NEAR(audio.advanced, 15 * VideoBackend::kFixedStep, 1e-6);
  EXPECT_EQ(video.presented, 15);
  EXPECT_FALSE(world.applicationPaused());
}

TEST_F(FrameLoopTest, WhatThePumpBroughtReachesTheEngine) {
  PlatformEvents first;
  first.input.push_back(InputEvent::KeyPress(Key::Escape));
  first.screen = ScreenMetrics{1000, 600, 2};
  video.script = {first, {}};
  RunFrames(world, video, audio, {});
  EXPECT_EQ(game->backKeys, 1);
  EXPECT_EQ(Screen::width(), 1000);
  EXPECT_EQ(Screen::height(), 600);
  EXPECT_FLOAT_EQ(Screen::dpiScale(), 2);
}

// Input that came while the window was away is played once it is back.
TEST_F(FrameLoopTest, AQuitWhileAwayEndsTheLoopAndAwayInputWaits) {
  PlatformEvents away = With({WindowChange::WentAway});
  away.input.push_back(InputEvent::KeyPress(Key::Escape));
  video.script = {{}, away, {}, With({WindowChange::CameBack}), {}};
  RunFrames(world, video, audio, {});
  EXPECT_EQ(game->updates, 3);
  EXPECT_EQ(game->backKeys, 1);

  ScriptedVideo closedWhileAway;
  closedWhileAway.script = {With({WindowChange::WentAway})};
  EXPECT_EQ(RunFrames(world, closedWhileAway, audio, {}), LoopEnd::Quit);
  EXPECT_EQ(game->updates, 3);
}
