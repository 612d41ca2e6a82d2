// What the SDL backend draws for each kind of draw item, checked on
// captured pixels: placement through the camera, tint, flips, turns,
// fills, clips, solid rectangles, triangles, texts at every size, SVG art
// rasterised sharp at its shown size, placeholders for missing art.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "WindowTestSupport.h"
#include "platform/core/Screen.h"

using namespace engine;
using window_test::Count;
using window_test::CountNear;
using window_test::Near;

namespace {

const Color kRed{0xe0 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1};
const Color kBlue{0x20 / 255.0f, 0x40 / 255.0f, 0xe0 / 255.0f, 1};
const Color kGreen{0x20 / 255.0f, 0xc0 / 255.0f, 0x40 / 255.0f, 1};
const Color kClear{0.93f, 0.9f, 0.86f, 1};  // DrawList's default background

DrawItem Picture(const std::string& art, Vector2 at, Vector2 size) {
  DrawItem item;
  item.kind = DrawItem::Kind::Image;
  item.art = art;
  item.position = at;
  item.size = size;
  return item;
}

DrawList With(std::vector<DrawItem> items) {
  DrawList list;
  list.items = std::move(items);
  return list;
}

bool Dark(const Color& c) { return c.r + c.g + c.b < 1.0f; }

}  // namespace

class WindowDrawing : public window_test::WindowTest {};

// One world unit is 72 px on 1280 x 720; (0, 0) is the centre pixel.
TEST_F(WindowDrawing, ImagesLandWhereTheCameraPutsThem) {
  DrawList list = With({Picture("RedSquare", {0, 0}, {1, 1})});
  CapturedImage shot = Shot(list);
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);
  EXPECT_TRUE(Near(shot.At(640, 360), kRed));
  EXPECT_EQ(CountNear(shot, 606, 326, 674, 394, kRed), 68 * 68);      // inside
  EXPECT_EQ(CountNear(shot, 0, 0, 1280, 720, kRed, 0.02f), 72 * 72);  // and nowhere else
  EXPECT_TRUE(Near(shot.At(700, 360), kClear));

  // The camera moved right by one unit: the square moves left by 72 px.
  list.cameraPosition = {1, 0};
  shot = Shot(list);
  EXPECT_TRUE(Near(shot.At(640 - 72, 360), kRed));
  EXPECT_TRUE(Near(shot.At(640, 360), kClear));

  // A pivot at the lower-left corner puts the square up and to the right.
  list = With({Picture("RedSquare", {0, 0}, {1, 1})});
  list.items[0].pivot = {0, 0};
  shot = Shot(list);
  EXPECT_EQ(CountNear(shot, 642, 290, 710, 358, kRed), 68 * 68);
  EXPECT_TRUE(Near(shot.At(630, 370), kClear));
}

TEST_F(WindowDrawing, ImagesAreTintedFlippedAndTurned) {
  DrawItem tinted = Picture("RedSquare", {-3, 0}, {1, 1});
  tinted.color = {0.5f, 1, 1, 1};
  DrawItem faded = Picture("RedSquare", {-1.5f, 0}, {1, 1});
  faded.color = {1, 1, 1, 0.5f};
  DrawItem plain = Picture("SplitSquare", {0, 0}, {1, 1});
  DrawItem flipped = Picture("SplitSquare", {1.5f, 0}, {1, 1});
  flipped.flipX = true;
  DrawItem turned = Picture("SplitSquare", {3, 0}, {1, 1});
  turned.angle = 90;  // anticlockwise: the left (blue) half goes to the bottom
  const CapturedImage shot = Shot(With({tinted, faded, plain, flipped, turned}));

  EXPECT_TRUE(Near(shot.At(640 - 216, 360), {kRed.r * 0.5f, kRed.g, kRed.b, 1}, 0.03f));
  const Color halfway{(kRed.r + kClear.r) / 2, (kRed.g + kClear.g) / 2, (kRed.b + kClear.b) / 2, 1};
  EXPECT_TRUE(Near(shot.At(640 - 108, 360), halfway, 0.03f));
  EXPECT_TRUE(Near(shot.At(640 - 18, 360), kBlue));
  EXPECT_TRUE(Near(shot.At(640 + 18, 360), kGreen));
  EXPECT_TRUE(Near(shot.At(748 - 18, 360), kGreen));
  EXPECT_TRUE(Near(shot.At(748 + 18, 360), kBlue));
  EXPECT_TRUE(Near(shot.At(856, 360 + 18), kBlue));
  EXPECT_TRUE(Near(shot.At(856, 360 - 18), kGreen));
}

TEST_F(WindowDrawing, FillAmountsShowPartOfTheImage) {
  DrawItem left = Picture("RedSquare", {-3, 0}, {2, 2});  // 144 px, centred at x 424
  left.fill = FillMethod::Horizontal;
  left.fillAmount = 0.5f;
  DrawItem bottom = Picture("RedSquare", {0, 0}, {2, 2});
  bottom.fill = FillMethod::Vertical;
  bottom.fillAmount = 0.25f;
  DrawItem pie = Picture("RedSquare", {3, 0}, {2, 2});  // centred at x 856
  pie.fill = FillMethod::Radial360;
  pie.fillAmount = 0.25f;
  const CapturedImage shot = Shot(With({left, bottom, pie}));

  EXPECT_TRUE(Near(shot.At(424 - 36, 360), kRed));
  EXPECT_TRUE(Near(shot.At(424 + 36, 360), kClear));
  EXPECT_NEAR(CountNear(shot, 352, 288, 496, 432, kRed), 72 * 144, 2 * 144);

  EXPECT_TRUE(Near(shot.At(640, 360 + 54), kRed));  // the bottom quarter
  EXPECT_TRUE(Near(shot.At(640, 360 + 18), kClear));
  EXPECT_NEAR(CountNear(shot, 568, 288, 712, 432, kRed), 144 * 36, 2 * 144);

  EXPECT_TRUE(Near(shot.At(856 + 36, 360 - 36), kRed));  // twelve to three o'clock
  EXPECT_TRUE(Near(shot.At(856 - 36, 360 - 36), kClear));
  EXPECT_TRUE(Near(shot.At(856 + 36, 360 + 36), kClear));
  EXPECT_NEAR(CountNear(shot, 784, 288, 928, 432, kRed), 72 * 72, 2 * 144);
}

TEST_F(WindowDrawing, ClipRectsCutItemsAndEmptyClipsHideThem) {
  DrawItem half = Picture("RedSquare", {-2, 0}, {2, 2});
  half.clip = WorldRect{-10, -10, -2, 10};  // only the left half of the square
  DrawItem hidden = Picture("RedSquare", {2, 0}, {2, 2});
  hidden.clip = WorldRect{0, 0, 0, 0};
  DrawItem after = Picture("SplitSquare", {0, -3}, {1, 1});  // an unclipped item after clipped ones
  const CapturedImage shot = Shot(With({half, hidden, after}));
  EXPECT_TRUE(Near(shot.At(496 - 36, 360), kRed));
  EXPECT_TRUE(Near(shot.At(496 + 36, 360), kClear));
  EXPECT_EQ(CountNear(shot, 700, 250, 1000, 470, kRed), 0);
  EXPECT_TRUE(Near(shot.At(640 - 18, 360 + 216), kBlue));
  EXPECT_TRUE(Near(shot.At(640 + 18, 360 + 216), kGreen));
}

// An opaque picture over the whole view (a room's) hides what lies under it
// and the clear; one that leaves a column free leaves the clear there, and
// what sticks out from under a picture still shows.
TEST_F(WindowDrawing, WhatAnOpaquePictureCoversIsLeftOutAndNothingElse) {
  const Vector2 view{1280 / 72.0f, 720 / 72.0f};
  DrawItem under = Picture("SplitSquare", {0, 0}, {1, 1});
  DrawItem sticksOut = Picture("SplitSquare", {view.x / 2, 0}, {1, 1});  // half of it right of the view
  DrawItem wall = Picture("RedSquare", {2 / 72.0f, 0}, view);             // 2 px short of the left edge
  DrawItem onTop = Picture("SplitSquare", {-3, 0}, {1, 1});
  DrawItem smaller = Picture("RedSquare", {0, 0}, {view.x / 2, view.y / 2});
  smaller.flipX = true;  // a flipped copy hides nothing: drawn in any case
  CapturedImage shot = Shot(With({under, sticksOut, smaller, wall, onTop}));
  EXPECT_EQ(CountNear(shot, 0, 0, 1, 720, kClear), 720);  // the free column keeps the clear
  EXPECT_EQ(CountNear(shot, 2, 0, 1280, 720, kRed), 1278 * 720 - 72 * 72);
  EXPECT_TRUE(Near(shot.At(640 - 216 - 18, 360), kBlue));  // on top of the wall
  EXPECT_TRUE(Near(shot.At(640 - 216 + 18, 360), kGreen));

  wall.position = {0, 0};  // now the whole view: no clear, nothing under it
  shot = Shot(With({under, sticksOut, smaller, wall}));
  EXPECT_EQ(CountNear(shot, 0, 0, 1280, 720, kRed), 1280 * 720);

  // The wall faded: everything under it shows through.
  wall.color = {1, 1, 1, 0.5f};
  shot = Shot(With({under, wall}));
  EXPECT_FALSE(Near(shot.At(640 - 18, 360), shot.At(100, 100), 0.02f));
}

TEST_F(WindowDrawing, SolidRectsAndTrianglesTakeTheirColours) {
  DrawItem rect;
  rect.kind = DrawItem::Kind::SolidRect;
  rect.position = {-3, 0};
  rect.size = {2, 2};
  rect.color = kBlue;
  DrawItem diamond = rect;
  diamond.position = {0, 0};
  diamond.angle = 45;
  diamond.color = kGreen;
  DrawItem triangle;
  triangle.kind = DrawItem::Kind::Triangles;
  triangle.vertices = {{{2, -1}, kRed, {0, 0}}, {{4, -1}, kRed, {1, 0}}, {{3, 1}, kRed, {0.5f, 1}}};
  const CapturedImage shot = Shot(With({rect, diamond, triangle}));
  EXPECT_EQ(CountNear(shot, 352 + 2, 288 + 2, 496 - 2, 432 - 2, kBlue), 140 * 140);
  EXPECT_TRUE(Near(shot.At(640, 360), kGreen));
  EXPECT_TRUE(Near(shot.At(640 + 66, 360 - 66), kClear));  // a corner of the unturned square
  EXPECT_TRUE(Near(shot.At(640 + 90, 360), kGreen));       // beyond its side, inside the diamond
  EXPECT_TRUE(Near(shot.At(856, 400), kRed));
  EXPECT_TRUE(Near(shot.At(856 - 60, 300), kClear));
}

TEST_F(WindowDrawing, SvgArtIsRasterisedAtTheSizeItIsShown) {
  // A 32-unit SVG shown 432 px wide: a texture rasterised at 32 px and
  // stretched would blur the blue-green edge over a dozen pixels.
  const CapturedImage shot = Shot(With({Picture("SplitSquare", {0, 0}, {6, 6})}));
  const int blurred =
      Count(shot, 600, 360, 680, 361, [](const Color& c) { return !Near(c, kBlue, 0.05f) && !Near(c, kGreen, 0.05f); });
  EXPECT_LE(blurred, 2);
  // The same list captured four times as large stays as sharp.
  const CapturedImage big = Shot(With({Picture("SplitSquare", {0, 0}, {6, 6})}), 2560, 1440);
  const int bigBlurred = Count(big, 1200, 720, 1360, 721,
                               [](const Color& c) { return !Near(c, kBlue, 0.05f) && !Near(c, kGreen, 0.05f); });
  EXPECT_LE(bigBlurred, 2);
}

// Meant to be 64 px, a picture's width comes out of the arithmetic a hair
// under (63.99999 px): it is still drawn 1:1 from its 64 px texture, every
// column sharp, not squeezed into 63.
TEST_F(WindowDrawing, APictureAHairUnderItsTextureSizeIsDrawnAtThatSize) {
  const float side = std::nextafter(64.0f / 72, 0.0f);
  ASSERT_LT(side * 72, 64.0f);
  const CapturedImage shot = Shot(With({Picture("SplitSquare", {0, 0}, {side, side})}));
  EXPECT_EQ(CountNear(shot, 560, 360, 720, 361, kBlue, 0.02f), 32);
  EXPECT_EQ(CountNear(shot, 560, 360, 720, 361, kGreen, 0.02f), 32);
}

TEST_F(WindowDrawing, MissingArtDrawsAPlaceholderAndWarnsOncePerName) {
  const DrawList list = With({Picture("NoSuchPicture", {-2, 0}, {1, 1}), Picture("Broken", {2, 0}, {1, 1}),
                              Picture("../RedSquare", {0, 2}, {1, 1})});
  for (int i = 0; i < 3; ++i) video.Present(list);
  const CapturedImage shot = Shot(list);
  EXPECT_FALSE(Near(shot.At(640 - 144, 360), kClear, 0.02f));  // something soft is there
  EXPECT_FALSE(Near(shot.At(640 + 144, 360), kClear, 0.02f));
  EXPECT_EQ(CountNear(shot, 0, 0, 1280, 720, kRed, 0.02f), 0);  // the path never escaped the art folder
  int warnings = 0;
  for (const LogLine& line : Debug::Lines()) warnings += line.level == LogLevel::Warning ? 1 : 0;
  EXPECT_EQ(warnings, 3);
  EXPECT_TRUE(Debug::Contains("missing art 'NoSuchPicture'", LogLevel::Warning));
  EXPECT_TRUE(Debug::Contains("'Broken' is not a readable SVG", LogLevel::Warning));
  EXPECT_TRUE(Debug::Contains("'../RedSquare' is not an art name", LogLevel::Warning));
}

TEST_F(WindowDrawing, PreloadReportsProgressAndNamesWhatIsMissing) {
  std::vector<float> progress;
  video.Preload({"RedSquare", "SplitSquare", "NotThere", "RedSquare"}, [&](float p) { progress.push_back(p); });
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_TRUE(Debug::Contains("missing art 'NotThere'", LogLevel::Warning));
  EXPECT_EQ(std::count_if(Debug::Lines().begin(), Debug::Lines().end(),
                          [](const LogLine& l) { return l.level != LogLevel::Info; }),
            1);
}

TEST_F(WindowDrawing, TextsAreAlignedInTheirRectAndDrawnAtTheShownSize) {
  DrawItem text;
  text.kind = DrawItem::Kind::Text;
  text.text = "Sparkle";
  text.position = {0, 0};
  text.size = {6, 1};  // 432 x 72 px, centred
  text.fontSize = 0.5f;
  text.color = {0.1f, 0.1f, 0.2f, 1};
  text.align = TextAlign::MiddleLeft;
  const CapturedImage shot = Shot(With({text}));
  const int inside = Count(shot, 424, 324, 856, 396, Dark);
  EXPECT_GT(inside, 300);
  EXPECT_EQ(Count(shot, 0, 0, 1280, 720, Dark), inside);  // nothing outside its rect
  EXPECT_EQ(Count(shot, 640, 324, 856, 396, Dark), 0);    // left-aligned: the right half is empty

  // Four times the pixels: the glyphs are rendered at the larger size, not scaled up.
  const CapturedImage big = Shot(With({text}), 2560, 1440);
  const int bigInside = Count(big, 848, 648, 1712, 792, Dark);
  EXPECT_GT(bigInside, inside * 3);
  EXPECT_LT(bigInside, inside * 5);
}

TEST_F(WindowDrawing, BestFitTextsShrinkIntoTheirRect) {
  DrawItem text;
  text.kind = DrawItem::Kind::Text;
  text.text = "A rather long message that cannot fit";
  text.position = {0, 0};
  text.size = {3, 1};  // 216 x 72 px
  text.fontSize = 1;   // 72 px letters
  text.color = {0.1f, 0.1f, 0.2f, 1};
  text.bestFit = true;
  const CapturedImage shot = Shot(With({text}));
  const int inside = Count(shot, 532, 324, 748, 396, Dark);
  EXPECT_GT(inside, 200);
  EXPECT_EQ(Count(shot, 0, 0, 1280, 720, Dark), inside);
  text.bestFit = false;  // the same text at full size spills far out of the rect
  const CapturedImage spilled = Shot(With({text}));
  EXPECT_GT(Count(spilled, 0, 0, 1280, 720, Dark), Count(spilled, 532, 324, 748, 396, Dark) + 1000);
}

TEST_F(WindowDrawing, AResizeReachesTheScreenAndArtIsRasterisedAgain) {
  SDL_Window* window = SDL_GetWindowFromID(video.windowId());
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 1600, 900);
  World world;
  Pump(world);
  EXPECT_EQ(video.size().width, 1600);
  EXPECT_EQ(video.size().height, 900);
  EXPECT_EQ(Screen::width(), 1600);
  EXPECT_EQ(Screen::height(), 900);
  const CapturedImage shot = Shot(With({Picture("SplitSquare", {0, 0}, {6, 6})}));
  ASSERT_EQ(shot.width, 1600);
  EXPECT_TRUE(Near(shot.At(800 - 100, 450), kBlue));  // 90 px per unit now
  EXPECT_TRUE(Near(shot.At(800 + 100, 450), kGreen));
  EXPECT_LE(
      Count(shot, 760, 450, 840, 451, [](const Color& c) { return !Near(c, kBlue, 0.05f) && !Near(c, kGreen, 0.05f); }),
      2);
}

TEST_F(WindowDrawing, CapturesAreSavedAsPng) {
  const CapturedImage shot = Shot(With({Picture("RedSquare", {0, 0}, {1, 1})}));
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("sr_window_capture_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(video.SavePng(shot, file));
  std::FILE* f = std::fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char head[8] = {};
  EXPECT_EQ(std::fread(head, 1, 8, f), 8u);
  std::fclose(f);
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ(head[2], 'N');
  EXPECT_EQ(head[3], 'G');
  // Decoded again it is a picture of that size.
  const std::optional<PixelSize> size = video.LoadTextureFromFile("Saved", file);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 1280);
  EXPECT_EQ(size->height, 720);
  // And drawn under its key like any art.
  const CapturedImage again = Shot(With({Picture("Saved", {0, 0}, {1280.0f / 72, 10})}));
  EXPECT_TRUE(Near(again.At(640, 360), kRed, 0.03f));
  EXPECT_TRUE(Near(again.At(100, 100), kClear, 0.03f));
  std::filesystem::remove(file);
  EXPECT_FALSE(video.SavePng(CapturedImage{}, file));
  EXPECT_FALSE(video.SavePng(shot, std::filesystem::path("/nonexistent-folder/x.png")));
}
