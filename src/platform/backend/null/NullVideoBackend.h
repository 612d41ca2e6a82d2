// NullVideoBackend: the headless screen. A fixed 1280 x 720 screen, fixed
// 1/60 s frames handed out at once (a five-minute level simulates in well
// under a second), no events of its own but a quit on SIGTERM or SIGINT
// between Open and Close (tests inject input into the engine directly), nothing drawn and nothing captured. Picture files are
// still decoded far enough to know their size, so code that sizes sprites
// from downloads runs the same headless.
#pragma once
#include "platform/backend/VideoBackend.h"

namespace engine {

class NullVideoBackend final : public VideoBackend {
 public:
  static constexpr PixelSize kScreen{1280, 720};

  bool Open(const VideoConfig& config) override;
  void Close() override;
  [[nodiscard]] std::string error() const override { return {}; }

  float WaitFrame() override { return kFixedStep; }
  [[nodiscard]] PlatformEvents PumpEvents() override;  // only a quit, on SIGTERM or SIGINT
  void Present(const DrawList&) override {}
  [[nodiscard]] bool DrawsFrames() const override { return false; }
  [[nodiscard]] std::optional<CapturedImage> Capture(const DrawList&, int, int) override { return std::nullopt; }
  bool SavePng(const CapturedImage& image, const std::filesystem::path& file) override;

  void Preload(const std::vector<std::string>& artNames, const ProgressCallback& progress) override;
  std::optional<PixelSize> LoadTextureFromFile(const std::string& key, const std::filesystem::path& file) override;
  std::optional<PixelSize> LoadTextureFromBytes(const std::string& key, std::string_view bytes) override;

  [[nodiscard]] PixelSize size() const override { return kScreen; }

 private:
  bool quitReported_ = false;
};

}  // namespace engine
