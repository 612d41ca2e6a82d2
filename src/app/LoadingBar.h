// LoadingBar: the first thing a window shows: a thin bar that fills while
// the art is rasterised, before the game's own splash scene takes over. The
// preload runs a share per frame, so a browser, which only shows what a
// frame callback drew once it returns, sees the bar move as a window does.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

class VideoBackend;

[[nodiscard]] DrawList LoadingBarFrame(float progress);  // 0..1

// Preloads names in about forty shares, presenting the bar after each.
class BarPreloader {
 public:
  BarPreloader(VideoBackend& video, std::vector<std::string> names);
  // One share and its frame; false once nothing is left (at once for no names).
  bool Step();

 private:
  VideoBackend& video_;
  std::vector<std::string> names_;
  size_t done_ = 0;
  size_t share_;
};

}  // namespace engine
