// PngChunksFit: a PNG is decoded only when every chunk, its 12-byte frame
// included, lies within the bytes, up to IEND.
#include "platform/render/PngChunks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// A chunk whose length field says `claimed`, holding `data`; the CRC is left
// at zero, as the walk does not read it.
std::string Chunk(const std::string& type, const std::string& data, uint32_t claimed) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(claimed >> shift & 0xff);
  return bytes + type + data + std::string(4, '\0');
}
std::string Chunk(const std::string& type, const std::string& data) {
  return Chunk(type, data, static_cast<uint32_t>(data.size()));
}

TEST(PngChunks, EveryChunkMustLieWithinTheBytes) {
  const std::string header = kSignature + Chunk("IHDR", std::string(13, '\1'));
  struct Case {
    const char* name;
    std::string bytes;
    bool fits;
  };
  const Case cases[] = {
      {"a whole picture", header + Chunk("IEND", ""), true},
      {"a last chunk that ends with the bytes", header + Chunk("IEND", "data"), true},
      {"no IEND", header, false},
      {"cut inside IEND's frame", (header + Chunk("IEND", "")).substr(0, header.size() + 8), false},
      {"a length one byte past the end", header + Chunk("IEND", "data", 5), false},
      {"a length counting the frame's 12 bytes as data", header + Chunk("IEND", "", 12), false},
      {"IEND inside an earlier chunk's data", kSignature + Chunk("IHDR", "", 12) + Chunk("IEND", ""), false},
      {"not a PNG", "\xff\xd8\xff\xe0" + header.substr(4), false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::PngChunksFit(c.bytes), c.fits) << c.name;
}

}  // namespace
