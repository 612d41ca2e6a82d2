// The drawing rules that need no window: fills, text layout, art size
// buckets, the camera's world-to-pixel mapping and which draws can show.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl/ArtSizeBucket.h"
#include "platform/backend/sdl/DrawCulling.h"
#include "platform/backend/sdl/FillGeometry.h"
#include "platform/backend/sdl/TextLayout.h"
#include "platform/backend/sdl/ViewMapping.h"

using namespace engine;

namespace {

// Every character is half the pixel size wide; lines are 1.25 sizes apart.
class FixedMetrics final : public TextMetrics {
 public:
  int Width(std::string_view text, int px) override { return static_cast<int>(text.size()) * px / 2; }
  int LineHeight(int px) override { return px * 5 / 4; }
};

}  // namespace

TEST(FillGeometry, LinearFillsCropFromTheirOrigin) {
  struct Case {
    FillMethod method;
    float amount;
    bool fromEnd;
    UvRect expected;
  };
  const Case cases[] = {
      {FillMethod::None, 0.3f, false, {0, 0, 1, 1}},
      {FillMethod::Horizontal, 0.25f, false, {0, 0, 0.25f, 1}},
      {FillMethod::Horizontal, 0.25f, true, {0.75f, 0, 1, 1}},
      {FillMethod::Vertical, 0.25f, false, {0, 0.75f, 1, 1}},  // v grows downwards: the bottom quarter
      {FillMethod::Vertical, 0.25f, true, {0, 0, 1, 0.25f}},
      {FillMethod::Horizontal, 1.0000001f, false, {0, 0, 1, 1}},  // a bar filled past full is full
      {FillMethod::Horizontal, -2, false, {0, 0, 0, 1}},
      {FillMethod::Horizontal, std::nanf(""), false, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    const UvRect r = LinearFillRect(c.method, c.amount, c.fromEnd);
    EXPECT_FLOAT_EQ(r.u0, c.expected.u0);
    EXPECT_FLOAT_EQ(r.v0, c.expected.v0);
    EXPECT_FLOAT_EQ(r.u1, c.expected.u1);
    EXPECT_FLOAT_EQ(r.v1, c.expected.v1);
  }
  EXPECT_TRUE(LinearFillRect(FillMethod::Horizontal, 0, false).empty());
}

TEST(FillGeometry, RadialFillSweepsClockwiseFromTwelveAlongTheEdge) {
  EXPECT_TRUE(RadialFillFan(0, false).empty());
  // A quarter: centre, top middle, the top-right corner, right middle.
  const auto quarter = RadialFillFan(0.25f, false);
  ASSERT_EQ(quarter.size(), 4u);
  EXPECT_EQ(quarter[0], Vector2(0.5f, 0.5f));
  EXPECT_NEAR(quarter[1].x, 0.5f, 1e-5);
  EXPECT_NEAR(quarter[1].y, 0.0f, 1e-5);
  EXPECT_NEAR(quarter[2].x, 1.0f, 1e-5);
  EXPECT_NEAR(quarter[2].y, 0.0f, 1e-5);
  EXPECT_NEAR(quarter[3].x, 1.0f, 1e-5);
  EXPECT_NEAR(quarter[3].y, 0.5f, 1e-5);
  // From the end it turns the other way: the quarter ends at the left middle.
  const auto mirrored = RadialFillFan(0.25f, true);
  EXPECT_NEAR(mirrored.back().x, 0.0f, 1e-5);
  EXPECT_NEAR(mirrored.back().y, 0.5f, 1e-5);
  // Full: every corner, and back at the top.
  const auto full = RadialFillFan(1, false);
  ASSERT_EQ(full.size(), 7u);
  EXPECT_NEAR(full.back().x, 0.5f, 1e-5);
  EXPECT_NEAR(full.back().y, 0.0f, 1e-5);
  for (const Vector2 p : full) {
    EXPECT_GE(p.x, -1e-5f);
    EXPECT_LE(p.x, 1 + 1e-5f);
    EXPECT_GE(p.y, -1e-5f);
    EXPECT_LE(p.y, 1 + 1e-5f);
  }
}

TEST(TextLayout, WrapsAtSpacesAndKeepsLongWordsWhole) {
  FixedMetrics metrics;  // 10 px per character at 20 px
  const TextBlock block = LayoutText("tap the cup\nsparkling", 20, 75, 1000, false, metrics);
  ASSERT_EQ(block.lines.size(), 3u);
  EXPECT_EQ(block.lines[0], "tap the");  // 70 px; "tap the cup" would be 110
  EXPECT_EQ(block.lines[1], "cup");
  EXPECT_EQ(block.lines[2], "sparkling");  // 90 px: a lone word may overflow, never split
  EXPECT_EQ(block.widths[2], 90);
  EXPECT_EQ(block.lineHeight, 25);
  EXPECT_EQ(block.height(), 75);
  EXPECT_EQ(block.width(), 90);
}

TEST(TextLayout, NoWidthMeansNoWrapping) {
  FixedMetrics metrics;
  const TextBlock block = LayoutText("one long line of text", 20, 0, 10, false, metrics);
  ASSERT_EQ(block.lines.size(), 1u);
  EXPECT_EQ(block.pixelSize, 20);
}

TEST(TextLayout, BestFitShrinksToTheLargestSizeThatFits) {
  FixedMetrics metrics;
  // "4:45" is 2 px wide per pixel of size, so 50 px allow 25; 40 px of
  // height would allow 32: the width decides.
  const TextBlock fitted = LayoutText("4:45", 60, 50, 40, true, metrics);
  EXPECT_EQ(fitted.pixelSize, 25);
  EXPECT_LE(fitted.width(), 50);
  EXPECT_LE(fitted.height(), 40);
  // Without best fit the size stays and the block overflows.
  EXPECT_EQ(LayoutText("4:45", 60, 50, 40, false, metrics).pixelSize, 60);
  // A text that fits keeps its size; best fit never grows it.
  EXPECT_EQ(LayoutText("ok", 12, 500, 500, true, metrics).pixelSize, 12);
  // Nothing fits a 1 px box: the smallest readable size is kept.
  EXPECT_EQ(LayoutText("Level completed", 40, 1, 1, true, metrics).pixelSize, kMinTextPixelSize);
}

TEST(TextLayout, BestFitRewrapsAtTheSmallerSize) {
  FixedMetrics metrics;
  // In 100 x 40 px: at 20 px "clean the" / "room" is 50 px tall; at 16 px the
  // same two lines are 40 px and fit; at 14 px one line would fit, but 16 is larger.
  const TextBlock block = LayoutText("clean the room", 20, 100, 40, true, metrics);
  EXPECT_EQ(block.pixelSize, 16);
  ASSERT_EQ(block.lines.size(), 2u);
  EXPECT_EQ(block.lines[0], "clean the");
  EXPECT_EQ(block.height(), 40);
}

TEST(ArtSizeBucket, RoundsUpToTwoAndThreeTimesPowersOfTwoThenToSteps) {
  const std::pair<float, int> cases[] = {{0, 16},      {16, 16},     {16.5f, 24},  {24, 24},     {25, 32},
                                         {57, 64},     {65, 96},     {100, 128},   {512, 512},   {513, 640},
                                         {700, 768},   {1000, 1024}, {1280, 1280}, {1281, 1408}, {5000, 4096},
                                         {std::nanf(""), 16}, {1920.0002f, 1920}, {1280.1f, 1408}, {512.01f, 512}};
  for (const auto& [pixels, bucket] : cases) EXPECT_EQ(ArtSizeBucket(pixels), bucket) << pixels;
  EXPECT_EQ(ArtSizeBucket(3000, 2048), 2048);  // the renderer's largest texture
}

TEST(ViewMapping, MapsTheCameraViewOntoTheTarget) {
  DrawList list;
  list.cameraPosition = {1, 2};
  const ViewMapping m = ViewMapping::For(list, 1280, 720);
  EXPECT_FLOAT_EQ(m.pixelsPerUnit, 72);
  const Vector2 centre = m.ToPixel({1, 2});
  EXPECT_FLOAT_EQ(centre.x, 640);
  EXPECT_FLOAT_EQ(centre.y, 360);
  const Vector2 upRight = m.ToPixel({2, 3});  // world y up is pixel y down
  EXPECT_FLOAT_EQ(upRight.x, 712);
  EXPECT_FLOAT_EQ(upRight.y, 288);
  const Vector2 back = m.ToWorld(upRight);
  EXPECT_FLOAT_EQ(back.x, 2);
  EXPECT_FLOAT_EQ(back.y, 3);
  const PixelRect r = m.ToPixelRect({0, 0, 2, 1});
  EXPECT_FLOAT_EQ(r.x, 568);
  EXPECT_FLOAT_EQ(r.y, 432);
  EXPECT_FLOAT_EQ(r.w, 144);
  EXPECT_FLOAT_EQ(r.h, 72);
  // A 4K target keeps the 10-unit view: twice the pixels per unit.
  EXPECT_FLOAT_EQ(ViewMapping::For(list, 2560, 1440).pixelsPerUnit, 144);
}

namespace {

DrawFootprint Blended(PixelBox reach) { return {reach, std::nullopt}; }
DrawFootprint Opaque(PixelBox box) { return {box, box}; }

}  // namespace

// On a 100 x 50 target, with an opaque picture covering it all (as a
// room's picture does) drawn third.
TEST(DrawCulling, DrawsUnderALaterOpaquePictureAreLeftOutAndSoIsTheClear) {
  const std::vector<DrawFootprint> draws = {
      Blended({10, 10, 20, 20}),   // wholly under the picture drawn after it
      Blended({90, 40, 101, 51}),  // sticks out past the target: still only under the picture
      Opaque({0, 0, 100, 50}),
      Blended({10, 10, 20, 20}),   // on top of the picture
      Blended({-30, 5, -1, 10}),   // off the target's left edge
      Blended({99, 49, 140, 90}),  // one pixel of it on the target
  };
  const Culling culling = CullDraws(draws, 100, 50);
  EXPECT_EQ(culling.shown, (std::vector<bool>{false, false, true, true, false, true}));
  EXPECT_FALSE(culling.clear);
}

TEST(DrawCulling, OnlyAWholeCoverHidesADrawOrTheClear) {
  struct Case {
    const char* what;
    DrawFootprint cover;
    bool hidden;  // the blended draw at (10, 10)-(20, 20) under it
    bool clear;
  };
  const Case cases[] = {
      {"a cover one pixel short of the right edge", Opaque({0, 0, 99, 50}), true, true},
      {"a cover one pixel short of the draw", Opaque({11, 0, 100, 50}), false, true},
      {"a blended picture over everything", Blended({0, 0, 100, 50}), false, true},
      {"a cover bigger than the target", Opaque({-5, -5, 105, 55}), true, false},
      {"a draw that lies wholly outside the target covers nothing", Opaque({-200, 0, -100, 50}), false, true},
  };
  for (const Case& c : cases) {
    const Culling culling = CullDraws({Blended({10, 10, 20, 20}), c.cover}, 100, 50);
    EXPECT_EQ(culling.shown[0], !c.hidden) << c.what;
    EXPECT_EQ(culling.clear, c.clear) << c.what;
  }
  // An opaque picture hides nothing drawn after it.
  EXPECT_EQ(CullDraws({Opaque({0, 0, 100, 50}), Blended({10, 10, 20, 20})}, 100, 50).shown,
            (std::vector<bool>{true, true}));
  EXPECT_TRUE(CullDraws({}, 100, 50).clear);
}

// A cover is what both ways of filling a rectangle surely write: SDL's
// software renderer truncates it to whole pixels, a GPU fills the pixels
// whose centres lie inside. A reach holds every pixel either may touch.
TEST(DrawCulling, CoversAreStrictAndReachesGenerous) {
  struct Case {
    float x, y, w, h;
    PixelBox cover;
  };
  const Case cases[] = {
      {0, -10, 1280, 840, {0, -10, 1280, 830}},  // a room's picture, 10 px above the top
      {0.5f, 0, 10.7f, 1, {1, 0, 10, 1}},        // truncated: 0..10; centres inside: 1..11
      {-10.5f, 2.25f, 20, 4, {-10, 3, 9, 6}},     // truncated towards zero on the left
  };
  for (const Case& c : cases) {
    const PixelBox cover = CoverOf(c.x, c.y, c.w, c.h);
    EXPECT_TRUE(cover.x0 == c.cover.x0 && cover.y0 == c.cover.y0 && cover.x1 == c.cover.x1 && cover.y1 == c.cover.y1)
        << c.x << "," << c.y << " " << c.w << "x" << c.h << " -> " << cover.x0 << "," << cover.y0 << " " << cover.x1
        << "," << cover.y1;
    EXPECT_TRUE(ReachOf(c.x, c.y, c.x + c.w, c.y + c.h).Contains(cover));
  }
  EXPECT_TRUE(CoverOf(5, 5, 0.5f, 10).empty());            // thinner than a pixel
  EXPECT_TRUE(CoverOf(std::nanf(""), 5, 10, 10).empty());  // nonsense covers nothing
  const PixelBox everywhere = ReachOf(std::nanf(""), 0, 1, 1);
  EXPECT_TRUE(everywhere.Contains({-100000, -100000, 100000, 100000}));  // and is never left out
}
