/*
 * Joins words greedily into lines, measuring them through the caller's TextMetrics. The block is
 * first wrapped at the requested size, and only a best-fit text that overflows is wrapped again at
 * smaller ones. No state is kept between calls.
 */
#include "platform/backend/sdl/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The index runs one past the end so that the last part is pushed too. An empty text therefore
  // gives one empty part, and so one empty line with a height.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

TextBlock Wrap(std::string_view text, int pixelSize, int maxWidth, TextMetrics& metrics) {
  TextBlock block;
  block.pixelSize = pixelSize;
  block.lineHeight = metrics.LineHeight(pixelSize);
  auto push = [&](std::string line) {
    block.widths.push_back(line.empty() ? 0 : metrics.Width(line, pixelSize));
    block.lines.push_back(std::move(line));
  };
  for (const std::string_view paragraph : Split(text, '\n')) {
    if (maxWidth <= 0) {
      push(std::string(paragraph));
      continue;
    }
    std::string line;
    bool lineStarted = false;
    for (const std::string_view word : Split(paragraph, ' ')) {
      std::string candidate = lineStarted ? line + " " + std::string(word) : std::string(word);
      // The first word is taken unmeasured, so an overlong one still gets its line. A flag marks
      // it, not line.empty(), because a leading space yields an empty first word, and the space
      // after it must be kept.
      if (!lineStarted || metrics.Width(candidate, pixelSize) <= maxWidth) {
        line = std::move(candidate);
        lineStarted = true;
      } else {
        push(std::move(line));
        line = std::string(word);
      }
    }
    push(std::move(line));
  }
  return block;
}

bool Fits(const TextBlock& block, int maxWidth, int maxHeight) {
  return (maxWidth <= 0 || block.width() <= maxWidth) && block.height() <= maxHeight;
}

}  // namespace

int TextBlock::width() const {
  int w = 0;
  for (const int lineWidth : widths) w = std::max(w, lineWidth);
  return w;
}

TextBlock LayoutText(std::string_view text, int pixelSize, int maxWidth, int maxHeight, bool bestFit,
                     TextMetrics& metrics) {
  pixelSize = std::max(kMinTextPixelSize, pixelSize);
  TextBlock block = Wrap(text, pixelSize, maxWidth, metrics);
  if (!bestFit || Fits(block, maxWidth, maxHeight)) return block;
  // Smaller never makes a block bigger, so the largest fitting size is a
  // binary search away; below the minimum we give up and overflow.
  int low = kMinTextPixelSize, high = pixelSize - 1;
  // This stays the answer when no size fits. From 20 the search covers 6 to 19 and tries 12 first;
  // if that fits, 13 to 19 remain.
  TextBlock best = Wrap(text, low, maxWidth, metrics);
  while (low <= high) {
    const int mid = (low + high) / 2;
    TextBlock candidate = Wrap(text, mid, maxWidth, metrics);
    if (Fits(candidate, maxWidth, maxHeight)) {
      best = std::move(candidate);
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
