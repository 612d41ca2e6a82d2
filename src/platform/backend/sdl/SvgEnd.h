// SvgEnd: whether an SVG text runs to the end of its root element. The
// rasteriser draws what it has parsed and says nothing when the text stops
// early, so a file cut short (a copy or a download broken off) would show
// part of a picture without a word. Pure text handling, no SDL.
#pragma once
#include <string_view>

namespace engine {

// True when, after trailing white space and comments, the text ends with
// the closing tag of an svg element ("</svg>").
[[nodiscard]] bool SvgEndsWhole(std::string_view svg);

}  // namespace engine
