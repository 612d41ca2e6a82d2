/*
 * Hands the address to SDL_OpenURL and reports its result as a bool, logging SDL's error on
 * failure.
 */
#include "platform/backend/sdl/SdlUrlOpener.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Debug::LogWarning(std::string("Url: the desktop has no opener: ") + SDL_GetError());
  return false;
}

}  // namespace engine
