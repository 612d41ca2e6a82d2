// PngChunks: whether a PNG's chunks all lie inside its bytes, up to and
// including IEND. The image library's PNG reader ignores short reads, so a chunk
// that claims more bytes than are left makes libpng read the same stale
// chunk header for ever; a picture that fails this walk is refused before
// it is decoded. Pure byte handling.
#pragma once
#include <string_view>

namespace engine {

// True for the bytes of a PNG (signature included) whose chunks end with
// IEND within them; false for anything else, a JPEG included.
[[nodiscard]] bool PngChunksFit(std::string_view png);

}  // namespace engine
