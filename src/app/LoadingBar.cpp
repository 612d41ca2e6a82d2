/*
 * Draws a progress bar and preloads the art in small shares, so that a new frame can be shown
 * between them.
 */
#include "app/LoadingBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/backend/VideoBackend.h"

namespace engine {
namespace {
constexpr float kWidth = 6, kHeight = 0.16f, kY = -2.5f;  // world units on the 10-unit-tall view
constexpr size_t kPresents = 40;
}  // namespace

DrawList LoadingBarFrame(float progress) {
  // clamp would let a NaN through, so anything not finite counts as no progress.
  progress = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
  DrawList list;
  DrawItem track;
  track.kind = DrawItem::Kind::SolidRect;
  track.position = {0, kY};
  track.size = {kWidth, kHeight};
  track.color = {0.84f, 0.78f, 0.88f, 1};
  DrawItem fill = track;
  // Anchored at its left edge, the fill grows to the right: at 0.5 it runs from x -3 to 0.
  fill.pivot = {0, 0.5f};
  fill.position = {-kWidth / 2, kY};
  fill.size = {kWidth * progress, kHeight};
  fill.color = {0.55f, 0.42f, 0.78f, 1};
  fill.order = 1;
  list.items = {track, fill};
  return list;
}

// share_ reads the size of names_, so names_ must stay declared before it. 100 names give shares
// of 2; below 40 the minimum of 1 keeps Step moving forward.
BarPreloader::BarPreloader(VideoBackend& video, std::vector<std::string> names)
    : video_(video), names_(std::move(names)), share_(std::max<size_t>(1, names_.size() / kPresents)) {}

bool BarPreloader::Step() {
  if (done_ >= names_.size()) return false;
  if (done_ == 0) video_.Present(LoadingBarFrame(0));
  const size_t end = std::min(names_.size(), done_ + share_);
  video_.Preload(std::vector<std::string>(names_.begin() + static_cast<std::ptrdiff_t>(done_),
                                          names_.begin() + static_cast<std::ptrdiff_t>(end)),
                 nullptr);
  done_ = end;
  video_.Present(LoadingBarFrame(static_cast<float>(done_) / static_cast<float>(names_.size())));
  return done_ < names_.size();
}

}  // namespace engine
