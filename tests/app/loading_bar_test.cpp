// The loading bar a window shows while the art is preloaded.
#include <gtest/gtest.h>

#include "app/LoadingBar.h"
#include "platform/backend/VideoBackend.h"

using namespace engine;

namespace {

// Records what would have been shown; preloading reports each name.
class RecordingVideo final : public VideoBackend {
 public:
  // Copies of the presented lists in call order, so the test can compare each frame with the one
  // before it.
  std::vector<DrawList> shown;
  bool Open(const VideoConfig&) override { return true; }
  void Close() override {}
  [[nodiscard]] std::string error() const override { return {}; }
  float WaitFrame() override { return kFixedStep; }
  [[nodiscard]] PlatformEvents PumpEvents() override { return {}; }
  void Present(const DrawList& list) override { shown.push_back(list); }
  [[nodiscard]] std::optional<CapturedImage> Capture(const DrawList&, int, int) override { return std::nullopt; }
  bool SavePng(const CapturedImage&, const std::filesystem::path&) override { return false; }
  // Reports once per name, after the count is raised: 230 names give 1/230, 2/230 and so on up to
  // exactly 1. Zero is never reported, and an empty list makes no call at all.
  void Preload(const std::vector<std::string>& names, const ProgressCallback& progress) override {
    for (size_t i = 0; i < names.size(); ++i) progress(static_cast<float>(i + 1) / static_cast<float>(names.size()));
  }
  std::optional<PixelSize> LoadTextureFromFile(const std::string&, const std::filesystem::path&) override {
    return std::nullopt;
  }
  [[nodiscard]] PixelSize size() const override { return {1280, 720}; }
};

// Relies on the order of the draw list: item 0 is the full-width bar the fill is measured against,
// item 1 the fill. With fewer than two items at() throws, which fails the test.
float FillWidth(const DrawList& list) { return list.items.at(1).size.x; }

}  // namespace

TEST(LoadingBar, FillsFromEmptyToFullAsTheArtLoads) {
  EXPECT_FLOAT_EQ(FillWidth(LoadingBarFrame(0)), 0);
  EXPECT_FLOAT_EQ(FillWidth(LoadingBarFrame(1)), LoadingBarFrame(1).items.at(0).size.x);
  // Progress outside the range is held at a full bar, and NaN below counts as an empty one.
  EXPECT_FLOAT_EQ(FillWidth(LoadingBarFrame(7)), FillWidth(LoadingBarFrame(1)));
  EXPECT_FLOAT_EQ(FillWidth(LoadingBarFrame(std::nanf(""))), 0);

  RecordingVideo video;
  PreloadWithBar(video, std::vector<std::string>(230, "Art"));
  // 230 reports must become 30 to 50 frames, roughly one for every five to eight pictures.
  // Stopping here on too few also keeps front() and back() off an empty vector.
  ASSERT_GE(video.shown.size(), 30u);  // often enough to move smoothly...
  EXPECT_LE(video.shown.size(), 50u);  // ...without a present per picture
  EXPECT_FLOAT_EQ(FillWidth(video.shown.front()), 0);
  EXPECT_FLOAT_EQ(FillWidth(video.shown.back()), FillWidth(LoadingBarFrame(1)));
  // Equal neighbours pass; only a bar that shrinks fails.
  for (size_t i = 1; i < video.shown.size(); ++i) EXPECT_GE(FillWidth(video.shown[i]), FillWidth(video.shown[i - 1]));

  RecordingVideo idle;
  PreloadWithBar(idle, {});
  EXPECT_TRUE(idle.shown.empty());  // nothing to load, no bar flashing by
}
