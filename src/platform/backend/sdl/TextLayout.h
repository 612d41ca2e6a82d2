// TextLayout: breaks a text into lines that fit a rectangle and, for
// best-fit texts, finds the largest pixel size at which the whole block
// fits. Lines break at spaces and at "\n"; a word wider than the rectangle
// stands on a line of its own rather than being cut. Measuring is left to
// a TextMetrics (the font code), so the rules are tested without a font.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  [[nodiscard]] virtual int Width(std::string_view text, int pixelSize) = 0;  // pixels
  [[nodiscard]] virtual int LineHeight(int pixelSize) = 0;                    // baseline to baseline
};

struct TextBlock {
  int pixelSize = 0;
  int lineHeight = 0;
  std::vector<std::string> lines;
  std::vector<int> widths;  // of each line
  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const { return lineHeight * static_cast<int>(lines.size()); }
};

constexpr int kMinTextPixelSize = 6;  // smaller is unreadable; best fit stops here

// maxWidth <= 0 means no wrapping. Without bestFit the block may overflow
// maxHeight; with it the size shrinks from pixelSize until the block fits.
[[nodiscard]] TextBlock LayoutText(std::string_view text, int pixelSize, int maxWidth, int maxHeight, bool bestFit,
                                   TextMetrics& metrics);

}  // namespace engine
