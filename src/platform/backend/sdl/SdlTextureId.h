// SdlTextureId: a number for each SDL texture that no later texture shares,
// for keeping things made from a texture. Its address will not do: a texture
// freed and another made soon after often land at the same address. The
// number rides in the texture's user data, so nothing else may use that.
#pragma once
#include <cstdint>

struct SDL_Texture;

namespace engine {

[[nodiscard]] uintptr_t TextureId(SDL_Texture* texture);  // never 0

}  // namespace engine
