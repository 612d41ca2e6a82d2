// What the bytes of a picture from outside tell before a decoder runs: the
// reason a PNG or JPEG is refused, in words that fit it, and the JPEG scan
// count that keeps a progressive picture of endless scans from a decoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/render/PictureChecks.h"

namespace {

std::string BigEndian(uint32_t value, int bytes) {
  std::string out;
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
  return out;
}

std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian(static_cast<uint32_t>(data.size()), 4) + type + data + std::string(4, '\0');
}

// The chunk frame of a PNG (CRCs left at zero, no pixels).
std::string Png(uint32_t width, uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         Chunk("IHDR", BigEndian(width, 4) + BigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5)) + Chunk("IEND", "");
}

std::string Segment(uint8_t marker, const std::string& body) {
  return std::string{'\xFF', static_cast<char>(marker)} + BigEndian(static_cast<uint32_t>(body.size() + 2), 2) + body;
}

// The segments of a progressive JPEG with `scans` scans; each scan's data
// holds a stuffed 0xFF and a restart marker, which are not scans.
std::string ProgressiveJpeg(int scans, uint16_t width = 64, uint16_t height = 64) {
  std::string bytes = "\xFF\xD8" + Segment(0xC2, std::string("\x08", 1) + BigEndian(height, 2) + BigEndian(width, 2) +
                                                     std::string("\x01\x01\x11\x00", 4));
  for (int i = 0; i < scans; ++i)
    bytes += Segment(0xDA, std::string("\x01\x01\x00\x01\x3F\x10", 6)) + std::string("\x12\xFF\x00\x34\xFF\xD0\x56", 7);
  return bytes + "\xFF\xD9";
}

TEST(PictureChecks, EachRefusalSaysWhatIsWrong) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string refusal;
  };
  const std::string png = Png(128, 64);
  const Case cases[] = {
      {"a PNG", png, ""},
      {"a JPEG of 64 scans", ProgressiveJpeg(64), ""},
      {"a GIF", std::string("GIF89a") + std::string(30, '\0'), "is not a PNG or JPEG"},
      {"a PNG of 65535 px", Png(65535, 65535), "is 65535 x 65535 pixels, over the 2048 x 2048 limit"},
      {"a JPEG too wide", ProgressiveJpeg(1, 4000, 10), "is 4000 x 10 pixels, over the 2048 x 2048 limit"},
      {"a PNG of no pixels", Png(0, 10), "declares a size of 0 x 10 pixels"},
      {"a PNG cut in its header", png.substr(0, 20), "ends inside its PNG header"},
      {"a PNG cut after its header", png.substr(0, 33), "has PNG chunks that run past its end"},
      {"a PNG with a chunk longer than the file",
       png.substr(0, 33) + BigEndian(1000000, 4) + "IDAT" + std::string(100, '\x55'), "has PNG chunks that run past its end"},
      {"a JPEG of 65 scans", ProgressiveJpeg(65), "is a JPEG of more than 64 scans"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::WhyNotDecodable(c.bytes), c.refusal) << c.what;
}

TEST(PictureChecks, ScansAreCountedToTheEndOrJustPastTheLimit) {
  EXPECT_EQ(engine::CountJpegScans(ProgressiveJpeg(3), 64), 3);
  EXPECT_EQ(engine::CountJpegScans(ProgressiveJpeg(300000), 64), 65);  // the walk stops there
  // Nothing after the end marker counts, nor a walk into broken bytes.
  EXPECT_EQ(engine::CountJpegScans(ProgressiveJpeg(2) + ProgressiveJpeg(5).substr(2), 64), 2);
  const std::string jpeg = ProgressiveJpeg(4);
  EXPECT_EQ(engine::CountJpegScans(jpeg.substr(0, jpeg.size() / 2), 64), 2);
}

}  // namespace
