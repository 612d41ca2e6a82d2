// Art sizes: what an <svg> element declares, and how the art cache uses it:
// the aspect comes from the declaration alone, and art declaring a size no
// picture has is refused before anything is drawn at it. The cache draws
// with SDL's software renderer into memory, so no window is needed.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/sdl/SdlArtCache.h"
#include "platform/backend/sdl/SvgSize.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

std::string Svg(const std::string& attributes) {
  return "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\"> in a comment is not the element -->\n<svg " + attributes +
         " xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"10\" height=\"10\" fill=\"#c33\"/></svg>\n";
}

}  // namespace

TEST(SvgSize, ReadsWidthHeightAndViewBox) {
  const struct {
    std::string text;
    std::optional<std::pair<double, double>> size;
  } cases[] = {
      {Svg("width=\"32\" height=\"24\" viewBox=\"0 0 16 12\""), std::pair{32.0, 24.0}},
      {Svg("viewBox='0,0,40,20'"), std::pair{40.0, 20.0}},
      {Svg("width=\"24000px\" height=\"24000px\""), std::pair{24000.0, 24000.0}},
      {Svg("width=\"1in\" height=\"72pt\""), std::pair{96.0, 96.0}},
      {Svg("width=\"2.54cm\" height=\"50.8mm\""), std::pair{96.0, 192.0}},
      {Svg("width=\"100\" viewBox=\"0 0 50 25\""), std::pair{100.0, 50.0}},
      {Svg("height=\"100\" viewBox=\"0 0 50 25\""), std::pair{200.0, 100.0}},
      {Svg("width=\"100%\" height=\"100%\" viewBox=\"0 0 30 10\""), std::pair{30.0, 10.0}},
      {Svg("width=\"-5\" height=\"5\""), std::nullopt},
      {Svg("width=\"100\""), std::nullopt},
      {Svg("viewBox=\"0 0 0 10\""), std::nullopt},
      {Svg("width=\"ten\" height=\"5\""), std::nullopt},
      // A side from an extreme viewBox aspect: infinite, or too small to be above 0.
      {Svg("width=\"280\" viewBox=\"0 0 801e-320 40\" height=\"0%\""), std::nullopt},
      {Svg("height=\"1\" viewBox=\"0 0 1e-300 1e300\""), std::nullopt},
      {"<svgx width=\"5\" height=\"5\"></svgx>", std::nullopt},
      {"<svg width=\"5\" height=\"5\"", std::nullopt},  // cut off inside the tag
      {"not a picture", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<SvgSize> size = ReadSvgSize(c.text);
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_NEAR(size->width, c.size->first, 1e-9);
      EXPECT_NEAR(size->height, c.size->second, 1e-9);
    }
  }
}

class ArtCacheTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-art-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    cache.Init(renderer, folder, 4096);
  }
  void TearDown() override {
    cache.Shutdown();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    std::filesystem::remove_all(folder);
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / (name + ".svg")) << text; }
  static std::pair<int, int> TextureSize(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {w, h};
  }

  std::filesystem::path folder;
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SdlArtCache cache;
};

// Picture bytes as a download brings them. The broken one, found by the
// fuzzer, claims a 217164-byte chunk in an 83-byte file, on which SDL_image's
// reader used to loop for ever.
TEST_F(ArtCacheTest, PictureBytesDecodeUnlessTheirChunksRunPastTheEnd) {
  // A 2 x 1 picture: signature, IHDR, IDAT, IEND.
  const std::string good(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02"
      "\x00\x00\x00\x01\x08\x06\x00\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41"
      "\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x04\x01\x10\xf8\x03\xfd\x4e\x95\xc1\x6f\x00"
      "\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      71);
  const auto size = cache.LoadBytes("good", good);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 2);
  EXPECT_EQ(size->height, 1);

  const std::string header = good.substr(0, 33);
  const std::string broken = header + std::string("\x00\x03PLgAMA\x00\x9c\xf9\xa5", 12) + good.substr(33);
  for (const std::string& bytes : {broken, good.substr(0, good.size() - 12), good.substr(0, good.size() - 3)}) {
    Debug::ClearLines();
    EXPECT_FALSE(cache.LoadBytes("broken", bytes).has_value());
    EXPECT_TRUE(Debug::Contains("its PNG chunks run past its end", LogLevel::Warning));
  }
}

// Downloaded bytes reach only the decoder their signature names: an SVG, or
// an SVG behind a JPEG's first two bytes (which the guessing loader used to
// hand to its SVG decoder), is no picture.
TEST_F(ArtCacheTest, PictureBytesReachOnlyThePngOrJpegDecoder) {
  const std::string svg = Svg("width=\"4\" height=\"4\"");
  for (const std::string& bytes : {svg, std::string("\xFF\xD8") + svg}) {
    Debug::ClearLines();
    EXPECT_FALSE(cache.LoadBytes("promo", bytes).has_value());
    EXPECT_TRUE(Debug::Contains("cannot decode the picture for 'promo'", LogLevel::Warning));
  }
}

// Drawn at those sizes these would take gigabytes or crash the rasteriser.
TEST_F(ArtCacheTest, ArtDeclaringAHugeSizeIsAPlaceholderWithAWarning) {
  for (const char* size : {"24000", "20000", "16385"}) {
    SCOPED_TRACE(size);
    const std::string name = std::string("Huge") + size;
    Write(name, Svg(std::string("width=\"") + size + "\" height=\"" + size + "\""));
    EXPECT_TRUE(cache.IsMissing(name));
    EXPECT_TRUE(cache.Get(name, 64, 64).placeholder);
    EXPECT_TRUE(Debug::Contains("art '" + name + "' declares " + size + "x" + size + " px, beyond the 16384 px limit",
                                LogLevel::Warning));
  }
  Write("Tall", Svg("width=\"10\" height=\"30000\""));
  EXPECT_TRUE(cache.Get("Tall", 10, 10).placeholder);
}

TEST_F(ArtCacheTest, TheDeclaredShapeSetsTheAspectOfEveryRasterisedSize) {
  Write("Wide", Svg("width=\"100\" height=\"50\" viewBox=\"0 0 100 50\""));
  Write("BoxOnly", Svg("viewBox=\"0 0 40 80\""));
  Write("BigButFine", Svg("width=\"16000\" height=\"8000\" viewBox=\"0 0 20 10\""));
  const SdlArtCache::Art wide = cache.Get("Wide", 200, 100);
  ASSERT_FALSE(wide.placeholder);
  EXPECT_EQ(TextureSize(wide.texture), (std::pair{256, 128}));
  const SdlArtCache::Art tall = cache.Get("BoxOnly", 30, 60);
  ASSERT_FALSE(tall.placeholder);
  EXPECT_EQ(TextureSize(tall.texture), (std::pair{32, 64}));
  // A large declaration within the limit is drawn only at the size it is shown.
  const SdlArtCache::Art big = cache.Get("BigButFine", 96, 48);
  ASSERT_FALSE(big.placeholder);
  EXPECT_EQ(TextureSize(big.texture), (std::pair{96, 48}));
  EXPECT_FALSE(Debug::Contains("Video:", LogLevel::Warning));
}

TEST_F(ArtCacheTest, AnSvgWithoutASizeIsRefusedAtLoad) {
  Write("NoSize", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"10\" height=\"10\"/></svg>");
  EXPECT_TRUE(cache.IsMissing("NoSize"));
  EXPECT_TRUE(Debug::Contains("art 'NoSize' is not a readable SVG", LogLevel::Warning));
}

// Only art with no see-through pixel may be copied without blending: a
// half-transparent picture, or one that does not fill its own box, blends.
TEST_F(ArtCacheTest, ArtThatCoversEveryPixelIsMarkedOpaque) {
  Write("Full", Svg("width=\"10\" height=\"10\""));
  Write("Faded", "<svg width=\"10\" height=\"10\" xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"10\" "
                 "height=\"10\" fill=\"#c33\" fill-opacity=\"0.5\"/></svg>");
  Write("Small", "<svg width=\"10\" height=\"10\" xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"5\" "
                 "height=\"10\" fill=\"#c33\"/></svg>");
  EXPECT_TRUE(cache.Get("Full", 64, 64).opaque);
  EXPECT_FALSE(cache.Get("Faded", 64, 64).opaque);
  EXPECT_FALSE(cache.Get("Small", 64, 64).opaque);
  EXPECT_FALSE(cache.Get("Missing", 64, 64).opaque);  // the placeholder's edges are soft
}

// Art files the cache must not wait on or spend seconds on: a FIFO under an
// art name (reading it would wait for a writer for ever), a folder, and an
// SVG far larger than any picture of ours. Each is a placeholder and a line.
TEST_F(ArtCacheTest, ArtThatIsNoFileOrTooLargeIsAPlaceholderWithAWarningAtOnce) {
  ASSERT_EQ(mkfifo((folder / "Fifo.svg").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "Folder.svg");
  const std::string shapes = "<rect width=\"1\" height=\"1\"/>";
  std::string huge = "<svg width=\"10\" height=\"10\" xmlns=\"http://www.w3.org/2000/svg\">";
  while (huge.size() <= (1u << 20)) huge += shapes;
  Write("Huge", huge + "</svg>");
  const struct {
    const char* name;
    std::string says;
  } cases[] = {
      {"Fifo", "cannot read art 'Fifo' (" + (folder / "Fifo.svg").string() + ": not a regular file)"},
      {"Folder", "cannot read art 'Folder'"},
      {"Huge", "art 'Huge' is " + std::to_string(huge.size() + 6) + " bytes, over the 1048576 an art file may have"},
  };
  alarm(20);  // a read that waits fails here instead of stalling the suite
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(cache.Get(c.name, 64, 64).placeholder);
    EXPECT_TRUE(Debug::Contains(c.says, LogLevel::Warning));
  }
  alarm(0);
}

// The rasteriser draws whatever it parsed before the text ran out, so a
// room picture cut short shows half a room: it is drawn, and named.
TEST_F(ArtCacheTest, AnSvgCutShortIsDrawnAndNamed) {
  const std::string whole = Svg("width=\"10\" height=\"10\"");
  const struct {
    const char* name;
    std::string text;
    bool cut;
  } cases[] = {
      {"Whole", whole, false},
      {"Trailing", whole + "\n<!-- made by hand -->\n  ", false},
      {"SpacedEnd", whole.substr(0, whole.find("</svg>")) + "</svg\n>", false},
      {"CutInAShape", whole.substr(0, whole.find("fill=")), true},
      {"CutAfterAShape", whole.substr(0, whole.find("</svg>")), true},
      {"CutInTheEnd", whole.substr(0, whole.find("</svg>") + 4), true},
      {"EndsInAComment", whole.substr(0, whole.find("</svg>")) + "<!-- </svg> -->", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Debug::ClearLines();
    Write(c.name, c.text);
    EXPECT_FALSE(cache.Get(c.name, 64, 64).placeholder);
    EXPECT_EQ(Debug::Contains("art '" + std::string(c.name) + "' stops before the end of its <svg> element",
                              LogLevel::Warning),
              c.cut);
  }
}
