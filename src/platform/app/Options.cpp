/*
 * Turns the argument list into a ParseResult through a table that maps each option name to a Flag.
 * ParseOptions splits off the name, checks whether a value belongs with it and calls the Flag's
 * apply, which validates the text and stores it. The first error ends the parse. UsageText is
 * written by hand, so a new option needs an entry in both places.
 */
#include "platform/app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace engine {
namespace {

// The whole text must be used up: "12x" fails because parsing stops at the x. from_chars skips no
// leading spaces, and a number too large for T is an error too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

struct Flag {
  bool takesValue;
  std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

const std::map<std::string, Flag>& Flags() {
  static const std::map<std::string, Flag> flags = {
      {"--help", {false, [](Options& o, const std::string&) { o.help = true; return std::string(); }}},
      {"--version", {false, [](Options& o, const std::string&) { o.version = true; return std::string(); }}},
      {"--headless", {false, [](Options& o, const std::string&) { o.headless = true; return std::string(); }}},
      {"--seconds", {true, [](Options& o, const std::string& v) {
         double s = 0;
         // from_chars accepts "nan" and "inf", and a NaN would slip through both comparisons, so
         // isfinite is needed.
         if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0 || s > 86400)
           return "--seconds needs a number of seconds above 0 and at most 86400, not '" + v + "'";
         o.seconds = s;
         return std::string();
       }}},
      {"--room", {true, [](Options& o, const std::string& v) {
         int r = 0;
         if (!ParseNumber(v, r) || r < 1 || r > 8) return "--room needs a room number from 1 to 8, not '" + v + "'";
         o.room = r;
         return std::string();
       }}},
      {"--seed", {true, [](Options& o, const std::string& v) {
         uint64_t s = 0;
         // An unsigned target takes no minus sign, so "-1" is refused instead of wrapping round.
         if (!ParseNumber(v, s)) return "--seed needs a non-negative whole number, not '" + v + "'";
         o.seed = s;
         return std::string();
       }}},
      {"--data-dir", {true, [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = v;
         return std::string();
       }}},
  };
  return flags;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    // Split at the first '=', so "--data-dir=a=b" gives the value "a=b".
    if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const auto it = Flags().find(name);
    if (it == Flags().end()) {
      result.error = "unknown option '" + args[i] + "' (see --help)";
      return result;
    }
    // "--data-dir=" counts as having a value, an empty one, so it goes to the option's own check
    // and does not swallow the next argument.
    if (it->second.takesValue && !inlineValue) {
      if (i + 1 >= args.size()) {
        result.error = name + " needs a value (see --help)";
        return result;
      }
      value = args[++i];
    } else if (!it->second.takesValue && inlineValue) {
      result.error = name + " takes no value";
      return result;
    }
    // Options applied before an error stay in the result, so a caller has to look at error first.
    // When an option is repeated, the last value wins.
    result.error = it->second.apply(result.options, value);
    if (!result.error.empty()) return result;
  }
  return result;
}

std::string UsageText() {
  return "Usage: sparkle-rooms [options]\n"
         "A casual room-cleaning puzzle game.\n\n"
         "  --help             show this text and exit\n"
         "  --version          show the version and exit\n"
         "  --headless         run without a window on a fixed 1/60 s clock\n"
         "  --seconds S        stop after S seconds of game time\n"
         "  --room N           start in room N (1 to 8)\n"
         "  --seed N           seed the game's random choices\n"
         "  --data-dir DIR     keep settings and downloads in DIR (default: the XDG data folder)\n";
}

}  // namespace engine
