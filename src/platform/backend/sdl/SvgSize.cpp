// SvgSize: a small scanner for the first <svg ...> tag; values are read
// with the classic locale, so a player's decimal comma changes nothing.
#include "platform/backend/sdl/SvgSize.h"

#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace engine {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The text of the first <svg> start tag's attributes, or nullopt. Comments
// are skipped: an editor's note may quote markup.
std::optional<std::string_view> SvgTag(std::string_view text) {
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (text.substr(at, 4) == "<!--") {
      at = text.find("-->", at + 4);
      if (at == std::string_view::npos) return std::nullopt;
      continue;
    }
    const size_t after = at + 4;
    if (text.substr(at, 4) != "<svg" || after >= text.size() ||
        (!IsSpace(text[after]) && text[after] != '>' && text[after] != '/'))
      continue;
    char quote = 0;
    for (size_t i = after; i < text.size(); ++i) {
      if (quote != 0) {
        if (text[i] == quote) quote = 0;
      } else if (text[i] == '"' || text[i] == '\'') {
        quote = text[i];
      } else if (text[i] == '>') {
        return text.substr(after, i - after);
      }
    }
    return std::nullopt;  // cut off inside the tag
  }
  return std::nullopt;
}

// The value of attribute name in a tag's attribute text, or nullopt.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) ++i;
    const size_t nameStart = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=') ++i;
    const std::string_view found = tag.substr(nameStart, i - nameStart);
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;  // an attribute without a value
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    const char quote = tag[i++];
    const size_t end = tag.find(quote, i);
    if (end == std::string_view::npos) return std::nullopt;
    if (found == name) return tag.substr(i, end - i);
    i = end + 1;
  }
  return std::nullopt;
}

// The next number of in; a unit after it stays in the stream.
bool ReadNumber(std::istringstream& in, double& out) {
  in >> out;
  return !in.fail() && std::isfinite(out);
}

std::istringstream Classic(std::string_view text) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  return in;
}

// A length in pixels; nullopt for relative, unknown or non-positive ones.
std::optional<double> Length(std::string_view text) {
  std::istringstream in = Classic(text);
  double value = 0;
  if (!ReadNumber(in, value) || value <= 0) return std::nullopt;
  std::string unit;
  in >> unit;
  if (!in.eof() && !(in >> std::ws).eof()) return std::nullopt;
  static const struct {
    const char* unit;
    double pixels;
  } kUnits[] = {{"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
  for (const auto& u : kUnits)
    if (unit == u.unit) return value * u.pixels;
  return std::nullopt;
}

// The viewBox's width and height, when both are above 0.
std::optional<SvgSize> ViewBox(std::string_view text) {
  std::string numbers(text);
  for (char& c : numbers)
    if (c == ',') c = ' ';
  std::istringstream in = Classic(numbers);
  double box[4];
  for (double& v : box)
    if (!ReadNumber(in, v)) return std::nullopt;
  if (box[2] <= 0 || box[3] <= 0) return std::nullopt;
  return SvgSize{box[2], box[3]};
}

bool Usable(double side) { return std::isfinite(side) && side > 0; }

}  // namespace

std::optional<SvgSize> ReadSvgSize(std::string_view svg) {
  const std::optional<std::string_view> tag = SvgTag(svg);
  if (!tag) return std::nullopt;
  const auto width = Attribute(*tag, "width"), height = Attribute(*tag, "height"), viewBox = Attribute(*tag, "viewBox");
  std::optional<double> w, h;
  std::optional<SvgSize> box;
  if (width) w = Length(*width);
  if (height) h = Length(*height);
  if (viewBox) box = ViewBox(*viewBox);
  std::optional<SvgSize> size = box;
  if (w && h) size = SvgSize{*w, *h};
  else if (w && box) size = SvgSize{*w, *w * box->height / box->width};
  else if (h && box) size = SvgSize{*h * box->width / box->height, *h};
  // A side taken from an extreme viewBox aspect can overflow to infinity or
  // vanish to 0, which no picture has.
  if (size && !(Usable(size->width) && Usable(size->height))) return std::nullopt;
  return size;
}

}  // namespace engine
