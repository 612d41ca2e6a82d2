// LoadingBar: the first thing a window shows: a thin bar that fills while
// the art is rasterised, before the game's own splash scene takes over.
#pragma once
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

class VideoBackend;

[[nodiscard]] DrawList LoadingBarFrame(float progress);  // 0..1
// Preloads names, presenting the bar about forty times on the way.
void PreloadWithBar(VideoBackend& video, const std::vector<std::string>& names);

}  // namespace engine
