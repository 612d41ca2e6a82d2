/*
 * Turns a tagged log line into terminal text in one pass from left to right. TerminalForm copies
 * plain text and hands what stands between angle brackets to a Renderer, which answers with an
 * escape, an empty string for a tag that just disappears, or nothing when the brackets are
 * ordinary text. The Renderer lives for one call and remembers open bold, italic and colour tags,
 * so no style carries over into the next line.
 */
#include "platform/core/LogTags.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct Rgb {
  int r, g, b;
};

struct NamedColour {
  const char* name;
  Rgb rgb;
};

constexpr NamedColour kNamed[] = {
    {"aqua", {0, 255, 255}},      {"black", {0, 0, 0}},        {"blue", {0, 0, 255}},     {"brown", {165, 42, 42}},
    {"cyan", {0, 255, 255}},      {"darkblue", {0, 0, 160}},   {"fuchsia", {255, 0, 255}}, {"green", {0, 128, 0}},
    {"grey", {128, 128, 128}},    {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},   {"magenta", {255, 0, 255}},
    {"maroon", {128, 0, 0}},      {"navy", {0, 0, 128}},       {"olive", {128, 128, 0}},  {"orange", {255, 165, 0}},
    {"purple", {128, 0, 128}},    {"red", {255, 0, 0}},        {"silver", {192, 192, 192}}, {"teal", {0, 128, 128}},
    {"white", {255, 255, 255}},   {"yellow", {255, 255, 0}},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A colour name or "#RRGGBB" / "#RRGGBBAA" (the alpha is ignored).
std::optional<Rgb> ParseColour(const std::string& value) {
  for (const auto& named : kNamed)
    if (value == named.name) return named.rgb;
  // Names match in lower case only, while hex digits may be in either case.
  if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return std::nullopt;
  int channel[3] = {};
  // Each channel is two hex digits: "#FF8000" gives 255, 128, 0.
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(value[1 + 2 * i]), lo = HexDigit(value[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channel[i] = hi * 16 + lo;
  }
  // The alpha is not used but must still be valid hex, so "#FF0000ZZ" is no colour.
  if (value.size() == 9 && (HexDigit(value[7]) < 0 || HexDigit(value[8]) < 0)) return std::nullopt;
  return Rgb{channel[0], channel[1], channel[2]};
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Foreground(const Rgb& c) {
  char code[32];
  std::snprintf(code, sizeof code, "\x1b[38;2;%d;%d;%dm", c.r, c.g, c.b);
  return code;
}

class Renderer {
 public:
  explicit Renderer(bool ansi) : ansi_(ansi) {}

  // The escape for the tag (possibly ""), or nullopt when it is not one of ours.
  std::optional<std::string> Tag(const std::string& tag) {
    if (tag == "b") return Style(bold_, +1, "\x1b[1m");
    if (tag == "/b") return Style(bold_, -1, "\x1b[22m");
    if (tag == "i") return Style(italic_, +1, "\x1b[3m");
    if (tag == "/i") return Style(italic_, -1, "\x1b[23m");
    // AllDigits refuses an empty string, so "<size=>" stays in the text.
    if (tag.rfind("size=", 0) == 0 && AllDigits(tag.substr(5))) return std::string();
    if (tag == "/size") return std::string();
    if (tag.rfind("color=", 0) == 0) {
      const std::optional<Rgb> colour = ParseColour(tag.substr(6));
      if (!colour) return std::nullopt;
      // Pushed even without ansi, so that opening and closing tags are tracked alike in both
      // modes.
      colours_.push_back(*colour);
      return ansi_ ? Foreground(*colour) : std::string();
    }
    if (tag == "/color") {
      if (colours_.empty()) return std::string();
      colours_.pop_back();
      if (!ansi_) return std::string();
      // An inner close brings back the enclosing colour: after red then blue, the first "</color>"
      // emits red again and the second the default foreground.
      return colours_.empty() ? std::string("\x1b[39m") : Foreground(colours_.back());
    }
    return std::nullopt;
  }

  // What closes whatever a line left open, so the next line starts plain.
  [[nodiscard]] std::string Reset() const {
    return ansi_ && (bold_ > 0 || italic_ > 0 || !colours_.empty()) ? "\x1b[0m" : "";
  }

 private:
  std::string Style(int& depth, int change, const char* escape) {
    // A stray closing tag vanishes without taking the depth below zero; at -1, the next opening
    // tag would reach only 0 and switch nothing on.
    if (change < 0 && depth == 0) return std::string();
    depth += change;
    // Nested tags of one kind only switch at the outermost level.
    const bool edge = change > 0 ? depth == 1 : depth == 0;
    // With "<b><b>x</b></b>" the depth runs 1, 2, 1, 0, and only the first and last steps emit an
    // escape.
    return ansi_ && edge ? escape : "";
  }

  bool ansi_;
  int bold_ = 0, italic_ = 0;
  std::vector<Rgb> colours_;
};

}  // namespace

std::string TerminalForm(const std::string& text, bool ansi) {
  Renderer renderer(ansi);
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('<', at);
    if (open == std::string::npos) {
      out.append(text, at, std::string::npos);
      break;
    }
    out.append(text, at, open - at);
    const size_t close = text.find('>', open + 1);
    const std::optional<std::string> escape =
        close == std::string::npos ? std::nullopt : renderer.Tag(text.substr(open + 1, close - open - 1));
    if (escape) {
      out += *escape;
      at = close + 1;
    } else {
      out += '<';
      // Only the bracket is consumed, so a real tag behind it is still found: in "a < <b>x" the
      // first try reads " <b" and fails, the second reads "b".
      at = open + 1;
    }
  }
  return out + renderer.Reset();
}

}  // namespace engine
