// Devices for driving the frame loop in tests: a video backend with no
// window, no pictures and no files, for fakes to override only the frame
// pacing and pumping they script, and an audio device that adds up the
// time it was advanced by.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/backend/VideoBackend.h"

namespace engine {

class WindowlessVideo : public VideoBackend {
 public:
  int presented = 0;

  bool Open(const VideoConfig&) override { return true; }
  void Close() override {}
  [[nodiscard]] std::string error() const override { return {}; }
  void Present(const DrawList&) override { ++presented; }
  [[nodiscard]] std::optional<CapturedImage> Capture(const DrawList&, int, int) override { return std::nullopt; }
  bool SavePng(const CapturedImage&, const std::filesystem::path&) override { return false; }
  void Preload(const std::vector<std::string>&, const ProgressCallback&) override {}
  std::optional<PixelSize> LoadTextureFromFile(const std::string&, const std::filesystem::path&) override {
    return std::nullopt;
  }
  [[nodiscard]] PixelSize size() const override { return {1280, 720}; }
};

class CountingAudio final : public AudioDevice {
 public:
  double advanced = 0;
  bool wentBack = false;  // advanced by a negative time at least once
  void Open(Mixer&) override {}
  void Close() override {}
  void Advance(double seconds) override {
    advanced += seconds;
    wentBack = wentBack || seconds < 0;
  }
  [[nodiscard]] bool isAudible() const override { return false; }
};

}  // namespace engine
