// PictureChecks: what the bytes of a picture from outside tell before any
// decoder spends time or memory on them. A decoder may try a PNG or JPEG
// whose header declares a size within Textures::kMaxSide, a PNG whose
// chunks all lie inside its bytes (PngChunks), and a JPEG of at most
// kMaxJpegScans scans: every scan of a progressive JPEG sends the decoder
// over the whole picture once more, so a few megabytes of empty scans would
// hold it for minutes. Pure byte handling, safe on any thread.
#pragma once
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxJpegScans = 64;

// "" when a decoder may try the bytes; otherwise why not, worded to follow
// "the picture" ("is not a PNG or JPEG").
[[nodiscard]] std::string WhyNotDecodable(std::string_view bytes);
// The start-of-scan segments of a JPEG, counted up to its end marker or to
// limit + 1, whichever comes first; the walk stops early at a broken segment.
[[nodiscard]] int CountJpegScans(std::string_view jpeg, int limit);

}  // namespace engine
