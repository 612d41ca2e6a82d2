// SvgEnd: reads the text backwards past white space and comments to its last tag.
#include "platform/backend/sdl/SvgEnd.h"

#include <cctype>

namespace engine {
namespace {

// The cast keeps bytes above 127, as in UTF-8 text, from reaching isspace as negative values,
// which is undefined.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view WithoutTrailingSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool SvgEndsWhole(std::string_view svg) {
  std::string_view text = WithoutTrailingSpace(svg);
  // Each pass cuts the text at the last comment's opening, so several trailing comments peel off
  // and the loop must end.
  while (EndsWith(text, "-->")) {
    const size_t open = text.rfind("<!--");
    if (open == std::string_view::npos) return false;
    text = WithoutTrailingSpace(text.substr(0, open));
  }
  if (!EndsWith(text, ">")) return false;
  const size_t open = text.rfind("</");
  if (open == std::string_view::npos) return false;
  // Drops "</" and ">", so "</svg >" leaves "svg ", which trims to "svg"; a prefixed "</x:svg>"
  // does not match.
  return WithoutTrailingSpace(text.substr(open + 2, text.size() - open - 3)) == "svg";
}

}  // namespace engine
