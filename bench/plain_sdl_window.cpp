// plain-sdl-window: the yardstick the game's own figures are held against: a
// bare SDL2 program doing the least a window can do, with the renderer SDL
// picks first. It shows one cleared frame, then only waits for events; a
// press of the pointer answers at once with a frame of another colour (the
// bench's tap probe), a release with the first colour again.
//   plain-sdl-window SECONDS
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

void DrawFrame(SDL_Renderer* renderer, bool pressed) {
  if (pressed) SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
  else SDL_SetRenderDrawColor(renderer, 250, 244, 236, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

void Idle(SDL_Renderer* renderer, Uint32 milliseconds) {
  const Uint32 end = SDL_GetTicks() + milliseconds;
  SDL_Event event;
  for (Uint32 now = SDL_GetTicks(); now < end; now = SDL_GetTicks()) {
    if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now)) == 0) continue;
    if (event.type == SDL_QUIT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
      DrawFrame(renderer, event.type == SDL_MOUSEBUTTONDOWN);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: plain-sdl-window SECONDS\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "plain-sdl-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "plain-sdl-window: %s\n", SDL_GetError());
    return 1;
  }
  DrawFrame(renderer, false);
  Idle(renderer, static_cast<Uint32>(std::atof(argv[1]) * 1000));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
