// plain-sdl-window: the yardstick the game's own figures are held against: a
// bare SDL2 program doing the least a window can do, with the renderer the
// game would pick.
//   plain-sdl-window first-frame FILE   clear one frame, write it as a PNG, exit
//   plain-sdl-window idle SECONDS       show one frame, then only wait for events
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The offscreen driver goes straight to the software renderer. Elsewhere that is the fallback when
// no accelerated renderer with vsync can be made; null means that failed too.
SDL_Renderer* OpenRenderer(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver != nullptr && SDL_strcasecmp(driver, "offscreen") == 0;
  SDL_Renderer* renderer = nullptr;
  if (!offscreen) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

// Leaves presenting to the caller, since WriteFrame reads the pixels back instead.
void DrawFrame(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 250, 244, 236, 255);
  SDL_RenderClear(renderer);
}

bool WriteFrame(SDL_Renderer* renderer, const char* file) {
  // Drawing into a texture fixes the picture at 1280 x 720, whatever pixel size a high-DPI window
  // has.
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1280, 720);
  if (target == nullptr || SDL_SetRenderTarget(renderer, target) != 0) return false;
  DrawFrame(renderer);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  // The pixels are read from the current target, so this must come before the target is reset. The
  // chain stops at the first failure, and freeing a null surface is harmless.
  const bool ok = surface != nullptr &&
                  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
                  IMG_SavePNG(surface, file) == 0;
  SDL_FreeSurface(surface);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  return ok;
}

void Idle(Uint32 milliseconds) {
  const Uint32 end = SDL_GetTicks() + milliseconds;
  SDL_Event event;
  for (Uint32 now = SDL_GetTicks(); now < end; now = SDL_GetTicks()) {
    // The wait is recomputed after each event: with end at 60200, an event at 1200 leaves 59000
    // ms. A timeout returns 0 without an event, so the type is looked at only after a non-zero
    // result.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now)) != 0 && event.type == SDL_QUIT) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "first-frame") != 0 && std::strcmp(argv[1], "idle") != 0)) {
    std::fprintf(stderr, "usage: plain-sdl-window first-frame FILE | idle SECONDS\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "plain-sdl-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // One null check covers both failures, as no renderer is tried without a window.
  SDL_Renderer* renderer = window != nullptr ? OpenRenderer(window) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "plain-sdl-window: %s\n", SDL_GetError());
    return 1;
  }
  int code = 0;
  if (std::strcmp(argv[1], "first-frame") == 0) {
    // This mode presents nothing in the window; the written file is its result, and a failure
    // becomes exit code 1.
    code = WriteFrame(renderer, argv[2]) ? 0 : 1;
  } else {
    DrawFrame(renderer);
    SDL_RenderPresent(renderer);
    // Fractions of a second count: "0.5" waits 500 ms.
    Idle(static_cast<Uint32>(std::atof(argv[2]) * 1000));
  }
  // Released in reverse order of creation, as the renderer depends on the window and both on SDL.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}
