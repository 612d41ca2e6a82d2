// The SDL backend's event pump and frame clock: pointer positions in the
// engine's screen pixels, the back key, focus and pause reaching
// behaviours, quit, fullscreen switching, and frame times that are real,
// clamped and never spin.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "WindowTestSupport.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

class AppEvents : public Behaviour {
 public:
  std::vector<std::string> seen;
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

double SecondsOf(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

class WindowEvents : public window_test::WindowTest {
 protected:
  void SetUp() override {
    window_test::WindowTest::SetUp();
    EventSystem::Install(world);
  }
  World world;
};

TEST_F(WindowEvents, PointerPositionsArriveInScreenPixelsWithYUp) {
  window_test::PushMouseButton(true, 100, 50);
  Frames(world);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 670, 0));
  window_test::PushMouseButton(false, 100, 50);
  Frames(world);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  window_test::PushFinger(SDL_FINGERDOWN, 5, 0.25f, 0.25f);
  Frames(world);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));  // a lone touch acts as the mouse
  EXPECT_EQ(Input::mousePosition(), Vector3(320, 540, 0));
  window_test::PushFinger(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
  Frames(world);
  EXPECT_EQ(Input::mousePosition(), Vector3(640, 360, 0));
  window_test::PushFinger(SDL_FINGERUP, 5, 0.5f, 0.5f);
  Frames(world);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // The right button and a finger that never came down are not pointers.
  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONDOWN;
  right.button.button = SDL_BUTTON_RIGHT;
  SDL_PushEvent(&right);
  window_test::PushFinger(SDL_FINGERUP, 99, 0.9f, 0.9f);
  Frames(world);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowEvents, EscapeAndTheAndroidBackButtonAreTheBackKey) {
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    window_test::PushKey(key);
    Frames(world);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << key;
    Frames(world);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  }
  window_test::PushKey(SDLK_SPACE);
  Frames(world);
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

TEST_F(WindowEvents, FocusAndPauseReachBehavioursAndQuitEndsThePump) {
  auto* events = GameObject::Create("App")->AddComponent<AppEvents>();
  Frames(world);
  window_test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  window_test::PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window_test::PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // no second pause
  window_test::PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  window_test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(Pump(world).quit);
  EXPECT_EQ(events->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(Pump(world).quit);
}

// The backend only reports: nothing reaches the input queue, the screen or
// the behaviours until the pump's events are handed on.
TEST_F(WindowEvents, ThePumpReportsWithoutTouchingTheEngine) {
  auto* events = GameObject::Create("App")->AddComponent<AppEvents>();
  Frames(world);
  window_test::PushMouseButton(true, 100, 50);
  window_test::PushKey(SDLK_ESCAPE);
  window_test::PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
  window_test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SDL_SetWindowSize(SDL_GetWindowFromID(video.windowId()), 1000, 600);
  const PlatformEvents pumped = video.PumpEvents();
  world.Step(1.0f / 60.0f);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(events->seen.empty());
  EXPECT_EQ(Screen::width(), 1280);

  ASSERT_EQ(pumped.input.size(), 2u);
  EXPECT_EQ(pumped.input[0].type, InputEvent::Type::PointerDown);
  EXPECT_EQ(pumped.input[1].type, InputEvent::Type::KeyDown);
  EXPECT_EQ(pumped.window, (std::vector<WindowChange>{WindowChange::WentAway, WindowChange::FocusLost}));
  ASSERT_TRUE(pumped.screen.has_value());
  EXPECT_EQ(pumped.screen->width, 1000);

  HandOn(pumped, world, &video);
  EXPECT_EQ(events->seen, (std::vector<std::string>{"pause", "blur"}));
  EXPECT_TRUE(world.HoldsApplicationPause(&video));
  EXPECT_EQ(Screen::width(), 1000);
  world.Step(1.0f / 60.0f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
}

TEST_F(WindowEvents, TheScreenSleepSettingKeepsTheDisplayAwake) {
  Screen::SetSleepTimeout(-1);  // never sleep
  Pump(world);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  Screen::SetSleepTimeout(-2);  // the system's setting
  Pump(world);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowEvents, F11SwitchesFullscreenBackAndForth) {
  ASSERT_FALSE(video.isFullscreen());
  window_test::PushKey(SDLK_F11);
  Pump(world);
  EXPECT_TRUE(video.isFullscreen());
  window_test::PushKey(SDLK_F11);
  Pump(world);
  EXPECT_FALSE(video.isFullscreen());
}

TEST_F(WindowEvents, FrameTimesAreRealClampedAndPaced) {
  EXPECT_FLOAT_EQ(video.WaitFrame(), VideoBackend::kFixedStep);  // the first frame
  // Back-to-back frames wait for the display's rate instead of spinning.
  const double paced = SecondsOf([&] {
    for (int i = 0; i < 5; ++i) video.WaitFrame();
  });
  EXPECT_GT(paced, 4 * 0.010);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FLOAT_EQ(video.WaitFrame(), VideoBackend::kMaxFrameSeconds);  // a stall is one short step
  // Minimised, a frame waits for events (here: none) for a tenth of a second.
  window_test::PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Pump(world);
  const double idle = SecondsOf([&] { video.WaitFrame(); });
  EXPECT_GT(idle, 0.08);
  EXPECT_FLOAT_EQ(video.WaitFrame() > 0 ? 1.0f : 0.0f, 1.0f);
}
