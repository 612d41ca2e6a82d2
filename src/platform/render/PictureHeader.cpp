/*
 * Picks a parser from the leading bytes and reads big-endian numbers at known places in the
 * header. Both parsers report the declared numbers unjudged; the size limits are applied only in
 * ReadPictureSize, on top of ReadDeclaredPictureSize. Bytes that match neither signature, or stop
 * too early, give nullopt.
 */
#include "platform/render/PictureHeader.h"

#include <cstdint>

namespace engine {
namespace {

constexpr int kMaxSide = 16384;

// Does no bounds check, so callers compare against b.size() first; bytes 01 02 give 258.
uint32_t BigEndian(std::string_view b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

std::optional<DeclaredSize> PngSize(std::string_view b) {
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  return DeclaredSize{BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
}

// Walks the segments up to the first start-of-frame, which holds the size.
std::optional<DeclaredSize> JpegSize(std::string_view b) {
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<uint8_t>(b[at]) != 0xFF) return std::nullopt;
    const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
    if (marker == 0xFF) {
      ++at;
      continue;
    }  // fill byte
    const uint32_t length = BigEndian(b, at + 2, 2);
    if (length < 2) return std::nullopt;
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      // Marker, length and precision take five bytes, then height comes before width, two bytes
      // each.
      if (at + 9 > b.size()) return std::nullopt;
      return DeclaredSize{BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
    }
    // length counts its own two bytes but not the marker's: from 2, a length of 16 leads to 20.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DeclaredSize> ReadDeclaredPictureSize(std::string_view bytes) {
  if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return PngSize(bytes);
  if (bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8)
    return JpegSize(bytes);
  return std::nullopt;
}

std::optional<PixelSize> ReadPictureSize(std::string_view bytes) {
  const std::optional<DeclaredSize> size = ReadDeclaredPictureSize(bytes);
  // Compared while still unsigned, so a huge PNG width cannot turn negative in the cast below.
  if (!size || size->width == 0 || size->height == 0 || size->width > kMaxSide || size->height > kMaxSide)
    return std::nullopt;
  return PixelSize{static_cast<int>(size->width), static_cast<int>(size->height)};
}

}  // namespace engine
