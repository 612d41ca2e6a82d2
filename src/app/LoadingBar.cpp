#include "app/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/VideoBackend.h"

namespace engine {
namespace {
constexpr float kWidth = 6, kHeight = 0.16f, kY = -2.5f;  // world units on the 10-unit-tall view
constexpr size_t kPresents = 40;
}  // namespace

DrawList LoadingBarFrame(float progress) {
  progress = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
  DrawList list;
  DrawItem track;
  track.kind = DrawItem::Kind::SolidRect;
  track.position = {0, kY};
  track.size = {kWidth, kHeight};
  track.color = {0.84f, 0.78f, 0.88f, 1};
  DrawItem fill = track;
  fill.pivot = {0, 0.5f};
  fill.position = {-kWidth / 2, kY};
  fill.size = {kWidth * progress, kHeight};
  fill.color = {0.55f, 0.42f, 0.78f, 1};
  fill.order = 1;
  list.items = {track, fill};
  return list;
}

void PreloadWithBar(VideoBackend& video, const std::vector<std::string>& names) {
  if (names.empty()) return;
  const size_t every = std::max<size_t>(1, names.size() / kPresents);
  size_t done = 0;
  video.Present(LoadingBarFrame(0));
  video.Preload(names, [&](float progress) {
    if (++done % every == 0 || done == names.size()) video.Present(LoadingBarFrame(progress));
  });
}

}  // namespace engine
