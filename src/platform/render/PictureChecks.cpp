// PictureChecks: the header, PNG chunk and JPEG scan walks in one verdict.
// Depends on PictureHeader, PngChunks and Texture (for the size limit).
#include "platform/render/PictureChecks.h"

#include <cstdint>
#include <cstring>

#include "platform/render/PictureHeader.h"
#include "platform/render/PngChunks.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

uint8_t At(std::string_view b, size_t i) { return static_cast<uint8_t>(b[i]); }

bool IsPng(std::string_view b) { return b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8); }
bool IsJpeg(std::string_view b) { return b.size() >= 2 && At(b, 0) == 0xFF && At(b, 1) == 0xD8; }

// The index of the marker that ends the entropy-coded data starting at at:
// a 0xFF that is not a stuffed zero, a restart marker or fill.
size_t EndOfScanData(std::string_view b, size_t at) {
  while (at + 1 < b.size()) {
    const void* found = std::memchr(b.data() + at, 0xFF, b.size() - at - 1);
    if (found == nullptr) return b.size();
    at = static_cast<size_t>(static_cast<const char*>(found) - b.data());
    const uint8_t next = At(b, at + 1);
    if (next == 0xFF) {
      ++at;
    } else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
      at += 2;
    } else {
      return at;
    }
  }
  return b.size();
}

}  // namespace

int CountJpegScans(std::string_view b, int limit) {
  int scans = 0;
  size_t at = 2;
  while (at + 4 <= b.size() && At(b, at) == 0xFF) {
    const uint8_t marker = At(b, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9) break;  // end of image
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
      at += 2;
      continue;
    }
    const size_t length = static_cast<size_t>(At(b, at + 2)) << 8 | At(b, at + 3);
    if (length < 2) break;
    at += 2 + length;
    if (marker == 0xDA) {
      if (++scans > limit) break;
      at = EndOfScanData(b, at);
    }
  }
  return scans;
}

std::string WhyNotDecodable(std::string_view bytes) {
  const bool png = IsPng(bytes), jpeg = IsJpeg(bytes);
  if (!png && !jpeg) return "is not a PNG or JPEG";
  const std::optional<DeclaredSize> size = ReadDeclaredPictureSize(bytes);
  if (!size) return std::string("ends inside its ") + (png ? "PNG" : "JPEG") + " header";
  const std::string pixels = std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels";
  if (size->width == 0 || size->height == 0) return "declares a size of " + pixels;
  const auto limit = static_cast<uint32_t>(Textures::kMaxSide);
  if (size->width > limit || size->height > limit)
    return "is " + pixels + ", over the " + std::to_string(limit) + " x " + std::to_string(limit) + " limit";
  if (png && !PngChunksFit(bytes)) return "has PNG chunks that run past its end";
  if (jpeg && CountJpegScans(bytes, kMaxJpegScans) > kMaxJpegScans)
    return "is a JPEG of more than " + std::to_string(kMaxJpegScans) + " scans";
  return "";
}

}  // namespace engine
