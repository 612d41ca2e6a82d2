/*
 * Turns JSON text into a LayoutJson tree by recursive descent. Parse makes one Reader per text;
 * its Document reads a single value through Value, which picks the reader for the next character,
 * and Object and Array call Value again for what they hold. These methods share the cursor pos_
 * and return false on the first failure, which passes straight up to Document together with the
 * stored message.
 */
#include "scenes/LayoutJson.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// The document's own value is at depth 0 and each array or object adds one, so a value at depth 33
// is refused. Each level is a nested call, so this bounds the stack use.
constexpr int kMaxDepth = 32;

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<LayoutJson> Document(std::string& error) {
    LayoutJson value;
    if (!Value(value, 0)) {
      error = error_;
      return std::nullopt;
    }
    SkipSpace();
    // Only space may follow the value: for {} x the cursor stops on the x and the whole document
    // is refused.
    if (pos_ != text_.size()) {
      error = Where("unexpected text after the end");
      return std::nullopt;
    }
    return value;
  }

 private:
  bool Value(LayoutJson& out, int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    SkipSpace();
    if (pos_ >= text_.size()) return Fail("unexpected end of the text");
    const char c = text_[pos_];
    if (c == '{') return Object(out, depth);
    if (c == '[') return Array(out, depth);
    if (c == '"') {
      out.kind = LayoutJson::Kind::String;
      return String(out.text);
    }
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold for bytes above 0x7f.
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Number(out);
    // Word moves the cursor only on a match, so the three tries can follow one another.
    if (Word("true")) return Set(out, LayoutJson::Kind::Bool, true);
    if (Word("false")) return Set(out, LayoutJson::Kind::Bool, false);
    if (Word("null")) return Set(out, LayoutJson::Kind::Null, false);
    return Fail(std::string("unexpected '") + c + "'");
  }

  static bool Set(LayoutJson& out, LayoutJson::Kind kind, bool value) {
    out.kind = kind;
    out.boolean = value;
    return true;
  }

  bool Object(LayoutJson& out, int depth) {
    out.kind = LayoutJson::Kind::Object;
    ++pos_;
    SkipSpace();
    if (Take('}')) return true;
    for (;;) {
      SkipSpace();
      std::string key;
      if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a member name");
      if (!String(key)) return false;
      SkipSpace();
      if (!Take(':')) return Fail("expected ':' after \"" + key + "\"");
      LayoutJson value;
      if (!Value(value, depth + 1)) return false;
      // A repeated name is kept as a further member; Member then finds the first one.
      out.members.emplace_back(std::move(key), std::move(value));
      SkipSpace();
      if (Take('}')) return true;
      if (!Take(',')) return Fail("expected ',' or '}'");
    }
  }

  bool Array(LayoutJson& out, int depth) {
    out.kind = LayoutJson::Kind::Array;
    ++pos_;
    SkipSpace();
    if (Take(']')) return true;
    for (;;) {
      LayoutJson value;
      if (!Value(value, depth + 1)) return false;
      out.items.push_back(std::move(value));
      SkipSpace();
      if (Take(']')) return true;
      // After a comma the loop wants another value, so [1,] fails on the bracket.
      if (!Take(',')) return Fail("expected ',' or ']'");
    }
  }

  // Expects the cursor on the opening quote, appends the decoded text to out and leaves the cursor
  // just past the closing quote.
  bool String(std::string& out) {
    ++pos_;  // the opening quote
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash at the very end of the text falls through to the unterminated string failure.
      if (pos_ >= text_.size()) break;
      const char e = text_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          unsigned code = 0;
          if (pos_ + 4 > text_.size()) return Fail("short \\u escape");
          const auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
          // All four characters must be hex digits: 0041 gives 65, the letter A, while 00g1 stops
          // after two and is refused.
          if (ec != std::errc() || end != text_.data() + pos_ + 4) return Fail("bad \\u escape");
          if (code > 0x7f) return Fail("\\u escape outside ASCII");
          out += static_cast<char>(code);
          pos_ += 4;
          break;
        }
        default: return Fail(std::string("unknown escape \\") + e);
      }
    }
    return Fail("unterminated string");
  }

  bool Number(LayoutJson& out) {
    const size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    // Takes the whole run of number characters and lets from_chars judge it. For 1.2.3 the
    // conversion stops after 1.2, short of the run's end, so the number is refused; 1e999 is
    // refused as out of range.
    while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.' ||
                                   text_[pos_] == 'e' || text_[pos_] == 'E' || text_[pos_] == '+' ||
                                   text_[pos_] == '-'))
      ++pos_;
    double value = 0;
    const auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
    if (ec != std::errc() || end != text_.data() + pos_ || !std::isfinite(value)) {
      pos_ = start;
      return Fail("bad number");
    }
    out.kind = LayoutJson::Kind::Number;
    out.number = value;
    return true;
  }

  bool Word(std::string_view word) {
    // substr throws when pos_ is past the end, which Value rules out before calling. Near the end
    // it gives a shorter piece, which cannot match.
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool Take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  [[nodiscard]] std::string Where(const std::string& what) const {
    int line = 1;
    for (size_t i = 0; i < pos_ && i < text_.size(); ++i)
      if (text_[i] == '\n') ++line;
    return what + " at line " + std::to_string(line);
  }

  bool Fail(const std::string& what) {
    if (error_.empty()) error_ = Where(what);
    return false;
  }

  // A view, so the caller's text must outlive the Reader; the finished tree holds its own copies.
  std::string_view text_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace

// The pointer leads into this value's own members, so it holds only while they stay unchanged.
const LayoutJson* LayoutJson::Member(std::string_view key) const {
  if (kind != Kind::Object) return nullptr;
  for (const auto& [name, value] : members)
    if (name == key) return &value;
  return nullptr;
}

// error is written only on failure; on success it keeps what it held.
std::optional<LayoutJson> LayoutJson::Parse(std::string_view text, std::string& error) {
  return Reader(text).Document(error);
}
