// SvgSize: the size an SVG declares, read from its <svg> element's width,
// height and viewBox, without parsing or drawing the rest. Lengths in px,
// pt, pc, mm, cm and in become pixels at 96 per inch; a missing or relative
// (%) width or height is taken from the viewBox, keeping its aspect. Pure
// text handling, no SDL, so tests and the art cache share it.
#pragma once
#include <optional>
#include <string_view>

namespace engine {

struct SvgSize {
  double width = 0, height = 0;  // pixels, both above 0
};

// nullopt when the text has no <svg> element or it gives no usable size.
[[nodiscard]] std::optional<SvgSize> ReadSvgSize(std::string_view svg);

}  // namespace engine
