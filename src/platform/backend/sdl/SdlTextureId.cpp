#include "platform/backend/sdl/SdlTextureId.h"

#include <SDL.h>

namespace engine {

uintptr_t TextureId(SDL_Texture* texture) {
  static uintptr_t last = 0;  // main thread only, as every SDL renderer call
  void* id = SDL_GetTextureUserData(texture);
  if (id == nullptr) {
    id = reinterpret_cast<void*>(++last);
    SDL_SetTextureUserData(texture, id);
  }
  return reinterpret_cast<uintptr_t>(id);
}

}  // namespace engine
