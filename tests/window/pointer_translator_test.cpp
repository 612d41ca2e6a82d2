// SDL's mouse and finger events in the engine's screen pixels, on screens
// whose drawable size differs from the window size in points (high DPI).
// No window needed: the events are made here.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/backend/sdl/SdlPointerTranslator.h"

using namespace engine;

namespace {

SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlPointerTranslator, PositionsAreDrawablePixelsWithYUpWhateverTheWindowsPointSize) {
  struct Case {
    const char* name;
    PixelSize window, drawable;
    int mouseX, mouseY;    // points, y down
    Vector2 mouse;         // pixels, y up
    float fingerX, fingerY;  // SDL's 0..1 of the window, y down
    Vector2 finger;
  } cases[] = {
      {"one point one pixel", {1280, 720}, {1280, 720}, 100, 50, {100, 670}, 0.25f, 0.5f, {320, 360}},
      {"two pixels a point", {640, 360}, {1280, 720}, 100, 50, {200, 620}, 0.25f, 0.5f, {320, 360}},
      {"uneven scale", {1000, 500}, {1500, 1000}, 100, 50, {150, 900}, 0.5f, 0.25f, {750, 750}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdlPointerTranslator translator;
    const auto down = translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, c.mouseX, c.mouseY), c.window, c.drawable);
    const auto move = translator.Translate(MouseMotion(c.mouseX, c.mouseY), c.window, c.drawable);
    const auto up = translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, c.mouseX, c.mouseY), c.window, c.drawable);
    const auto touch = translator.Translate(Finger(SDL_FINGERDOWN, c.fingerX, c.fingerY), c.window, c.drawable);
    ASSERT_TRUE(down && move && up && touch);
    for (const auto& sample : {*down, *move, *up}) {
      EXPECT_FLOAT_EQ(sample.position.x, c.mouse.x);
      EXPECT_FLOAT_EQ(sample.position.y, c.mouse.y);
    }
    EXPECT_FLOAT_EQ(touch->position.x, c.finger.x);
    EXPECT_FLOAT_EQ(touch->position.y, c.finger.y);
  }
}

}  // namespace
