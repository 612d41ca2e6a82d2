// Downloaded pictures: the size limit read from the header before any
// decoder runs, and the sprite rule (whole texture, pivot at the centre,
// 40 pixels per unit).
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "promo/PromoImages.h"
#include "support/LogCapture.h"

namespace {

// A PNG of that size as far as the byte checks look: its IHDR and IEND
// chunks (no pixels, CRCs left at zero).
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
  return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0') + std::string("\0\0\0\0IEND", 8) +
         std::string(4, '\0');
}

class PromoImagesTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    engine::Debug::ClearLines();
  }
  void TearDown() override {
    engine::Textures::SetDecoder({});
  }
};

TEST_F(PromoImagesTest, PicturesOverTheLimitAreRefusedBeforeTheDecoderSeesThem) {
  int decoded = 0;
  engine::Textures::SetDecoder([&decoded](const std::string&, std::string_view) {
    ++decoded;
    return std::optional<engine::PixelSize>(engine::PixelSize{1, 1});
  });
  struct Case {
    uint32_t width, height;
    bool accepted;
  };
  for (const Case& c : {Case{2048, 2048, true}, Case{2049, 10, false}, Case{10, 2049, false}, Case{1, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::string bytes = PngHeader(c.width, c.height);
    EXPECT_EQ(engine::Textures::Decode("promo:test", bytes).has_value(), c.accepted);
  }
  EXPECT_EQ(decoded, 2);
  EXPECT_TRUE(engine::Debug::Contains("over the 2048 x 2048 limit; refused", engine::LogLevel::Warning));
  EXPECT_FALSE(engine::Textures::Decode("promo:test", "<html>not a picture</html>"));
}

TEST_F(PromoImagesTest, ASpriteCoversTheWholeTextureAtFortyPixelsPerUnit) {
  const std::optional<engine::Texture> texture = engine::Textures::Decode("promo:banner", PngHeader(400, 240));
  ASSERT_TRUE(texture);
  const engine::Sprite sprite = PromoImages::SpriteFromTex2d(texture);
  EXPECT_EQ(sprite.art, "promo:banner");
  EXPECT_FLOAT_EQ(sprite.size.x, 10);
  EXPECT_FLOAT_EQ(sprite.size.y, 6);
  EXPECT_EQ(sprite.pivot, (engine::Vector2{0.5f, 0.5f}));
  EXPECT_FALSE(PromoImages::SpriteFromTex2d(std::nullopt).valid());
}

}  // namespace
