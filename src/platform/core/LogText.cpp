// LogText: escaping and cutting, character by character. Only the controls
// are touched; other bytes (UTF-8 text, even broken UTF-8) pass as they are.
#include "platform/core/LogText.h"

namespace engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string Hex(unsigned char c) { return {kHex[c >> 4], kHex[c & 0xF]}; }

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The character at text[at] as it goes into the log, and how many bytes of
// text it took.
std::string_view NextPiece(std::string_view text, size_t at, std::string& escaped, size_t& taken) {
  const auto c = static_cast<unsigned char>(text[at]);
  taken = 1;
  if (c < 0x20 || c == 0x7F) {
    escaped = c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : "\\x" + Hex(c);
    return escaped;
  }
  const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
  // The C1 controls U+0080..U+009F (C2 80..C2 9F in UTF-8): some terminals
  // act on them (U+009B starts an escape sequence), some viewers break the
  // line at U+0085.
  if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
    taken = 2;
    escaped = "\\u00" + Hex(next);
    return escaped;
  }
  // A whole UTF-8 sequence: its lead byte and up to three continuation bytes.
  while (at + taken < text.size() && taken < 4 && IsContinuation(text[at + taken])) ++taken;
  return text.substr(at, taken);
}

}  // namespace

std::string SafeLogText(std::string_view text) {
  std::string out;
  out.reserve(text.size() < kMaxLogLineBytes ? text.size() : kMaxLogLineBytes);
  std::string escaped;
  size_t at = 0;
  while (at < text.size()) {
    size_t taken = 0;
    const std::string_view piece = NextPiece(text, at, escaped, taken);
    // Cut between characters, never inside one.
    if (out.size() + piece.size() > kMaxLogLineBytes) break;
    out += piece;
    at += taken;
  }
  if (at < text.size()) out += " [cut: " + std::to_string(text.size()) + " bytes in all]";
  return out;
}

}  // namespace engine
