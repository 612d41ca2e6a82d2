// Window test helpers. The SDL backend opens on SDL's offscreen driver
// (software drawing, no display) unless the run names a driver itself: the
// window_xvfb test runs this same binary under Xvfb with
// SDL_VIDEODRIVER=x11. Input is pushed as real SDL events, so it travels
// the backend's own event pump; pixels are checked on captures.
#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/FrameLoop.h"
#include "platform/backend/sdl/SdlVideoBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "support/LogCapture.h"

namespace window_test {

inline std::filesystem::path TestArt() { return std::filesystem::path(SR_SOURCE_DIR) / "tests" / "window" / "art"; }

inline void UseOffscreenUnlessTold() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

inline bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 0.1f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of the box [x0, x1) x [y0, y1) (clamped to the image) that pass.
inline int Count(const engine::CapturedImage& image, int x0, int y0, int x1, int y1,
                 const std::function<bool(const engine::Color&)>& pass) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) n += pass(image.At(x, y)) ? 1 : 0;
  return n;
}
inline int CountNear(const engine::CapturedImage& image, int x0, int y0, int x1, int y1, const engine::Color& c,
                     float tolerance = 0.1f) {
  return Count(image, x0, y0, x1, y1, [&](const engine::Color& p) { return Near(p, c, tolerance); });
}

// --- real SDL events, as the operating system would deliver them ---
inline void PushMouseButton(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}
inline void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {  // x, y: 0..1 of the window
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}
inline void PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}
inline void PushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

// A test with an open SDL window showing the test art.
class WindowTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;  // expected warnings are read from the record instead
  void SetUp() override {
    UseOffscreenUnlessTold();
    config.artFolder = TestArt();
    ASSERT_TRUE(video.Open(config)) << video.error();
  }
  void TearDown() override {
    video.Close();
  }

  // One pump handed on as the frame loop does it; what it brought.
  engine::PlatformEvents Pump(engine::World& world) {
    engine::PlatformEvents events = video.PumpEvents();
    engine::HandOn(events, world, &video);
    return events;
  }
  // Frames as the application runs them: events, a 1/60 s step, present.
  void Frames(engine::World& world, int count = 1) {
    for (int i = 0; i < count; ++i) {
      Pump(world);
      world.Step(1.0f / 60.0f);
      video.Present(engine::RenderSystem::BuildDrawList(world));
    }
  }
  [[nodiscard]] engine::CapturedImage Shot(const engine::DrawList& list, int width = 0, int height = 0) {
    std::optional<engine::CapturedImage> image = video.Capture(list, width, height);
    EXPECT_TRUE(image.has_value());
    return image.value_or(engine::CapturedImage{});
  }
  [[nodiscard]] engine::CapturedImage Shot(const engine::World& world) {
    return Shot(engine::RenderSystem::BuildDrawList(world));
  }

  engine::VideoConfig config;
  engine::SdlVideoBackend video;
};

}  // namespace window_test
