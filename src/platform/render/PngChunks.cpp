// PngChunks: a walk over length, type, data and CRC of each chunk; the CRC
// itself is left to libpng.
#include "platform/render/PngChunks.h"

#include <cstddef>
#include <cstdint>

namespace engine {

bool PngChunksFit(std::string_view png) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  constexpr std::size_t kFrame = 12;  // length, type and CRC around a chunk's data
  if (png.substr(0, kSignature.size()) != kSignature) return false;
  std::size_t at = kSignature.size();
  while (png.size() - at >= kFrame) {
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<uint8_t>(png[at + i]);
    if (length > png.size() - at - kFrame) return false;  // claims more than is left
    if (png.substr(at + 4, 4) == "IEND") return true;
    at += kFrame + length;
  }
  return false;  // ends without IEND, or inside a chunk's frame
}

}  // namespace engine
