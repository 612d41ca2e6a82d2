/*
 * Turns the argument list into an Options value or a one-line error. ParseOptions walks the
 * arguments once, finds each name in the Flags table and lets that entry check and store its
 * value; the first error ends the walk. Only then are the names it saw tested against the pairs in
 * Conflicts, so the order on the command line does not matter there. Both tables are built at
 * first use and stay constant. A new option needs an entry in Flags, its lines in UsageText and a
 * pair in Conflicts for each option it cannot go with.
 */
#include "app/Options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

// At least one character must stand before the extension: ".png" fails on its length and
// "shots/.png" on the slash in front of the dot, while "a.PNG" passes. The length check also keeps
// both index calculations from wrapping below zero.
bool HasPngExtension(const std::string& file) {
  if (file.size() <= 4) return false;
  std::string ext = file.substr(file.size() - 4);
  // tolower is undefined for negative values, which a plain char from a non-ASCII file name can
  // hold, hence the cast to unsigned char.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png" && file[file.size() - 5] != '/';
}

// For whole numbers. The entire text must be used up, so "12x" fails because ptr stops at the x,
// and a number too big for T fails through ec. from_chars skips no spaces and takes no plus sign,
// nor a minus for an unsigned T. A double argument goes to the overload below, since a
// non-template is preferred over a template on an equal match.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Seconds: strtod, as not every standard library this game builds with has a
// floating-point from_chars (the game keeps the C locale, so '.' is the point).
// strtod also reads hexadecimal ("0x10" is 16), "inf" and "nan": only
// decimal digits, a point and an exponent are let through to it.
bool ParseNumber(const std::string& text, double& out) {
  const auto decimal = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || std::strchr(".eE+-", c) != nullptr;
  };
  if (text.empty() || !std::all_of(text.begin(), text.end(), decimal)) return false;
  char* end = nullptr;
  // strtod reports a number out of range only through errno and never clears it, so a value left
  // by an earlier call would make a good number fail.
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  // "1e999" passes the character check but sets errno. "1.5.2" stops at the second point and "e5"
  // converts nothing, so in both end falls short of the end of the text.
  return errno == 0 && end == text.c_str() + text.size();
}

// One row of the option table. takesValue decides whether ParseOptions fetches a value; without
// one, apply receives an empty string. apply writes to the options only after its checks pass, and
// a non-empty return ends the parse.
struct Flag {
  bool takesValue;
  std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

// Keyed by the full name with its dashes, as typed. Each lambda must return std::string on every
// path, because its return type is deduced and has to agree; that is why fixed messages are
// wrapped in std::string(...) while those joined with v need no wrapping.
const std::map<std::string, Flag>& Flags() {
  static const std::map<std::string, Flag> flags = {
      {"--help", {false, [](Options& o, const std::string&) { o.help = true; return std::string(); }}},
      {"--version", {false, [](Options& o, const std::string&) { o.version = true; return std::string(); }}},
      {"--verbose", {false, [](Options& o, const std::string&) { o.verbose = true; return std::string(); }}},
      {"--headless", {false, [](Options& o, const std::string&) { o.headless = true; return std::string(); }}},
      {"--seconds", {true, [](Options& o, const std::string& v) {
         double s = 0;
         // The upper limit is one day and is itself allowed; 0 is not.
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
      {"--scene", {true, [](Options& o, const std::string& v) {
         // The comparison is exact, so "home" is refused where "Home" is taken.
         for (const char* scene : {"Intro", "Splash", "Home", "Map"})
           if (v == scene) {
             o.scene = v;
             return std::string();
           }
         return "--scene needs Intro, Splash, Home or Map, not '" + v + "'";
       }}},
      {"--seed", {true, [](Options& o, const std::string& v) {
         uint64_t s = 0;
         // Parsed as unsigned 64-bit: 0 up to 18446744073709551615 is accepted, while "-1" and
         // anything larger fail in ParseNumber.
         if (!ParseNumber(v, s)) return "--seed needs a non-negative whole number, not '" + v + "'";
         o.seed = s;
         return std::string();
       }}},
      {"--data-dir", {true, [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = v;
         return std::string();
       }}},
      {"--fullscreen", {false, [](Options& o, const std::string&) { o.fullscreen = true; return std::string(); }}},
      {"--windowed", {false, [](Options& o, const std::string&) { o.fullscreen = false; return std::string(); }}},
      {"--size", {true, [](Options& o, const std::string& v) {
         const size_t x = v.find('x');
         int w = 0, h = 0;
         // The test for a missing x has to come first: npos + 1 wraps to 0, so "800" would
         // otherwise be read twice and pass as 800x800. The split is at the first x, so
         // "800x600x2" fails because "600x2" is no whole number. Width and height are limited
         // separately.
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
             w < 640 || h < 360 || w > 7680 || h > 4320)
           return "--size needs WIDTHxHEIGHT from 640x360 to 7680x4320, not '" + v + "'";
         o.width = w;
         o.height = h;
         return std::string();
       }}},
      {"--screenshot", {true, [](Options& o, const std::string& v) {
         if (!HasPngExtension(v)) return "--screenshot needs a file name ending in .png, not '" + v + "'";
         o.screenshot = v;
         return std::string();
       }}},
      {"--gallery", {true, [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--gallery needs a folder");
         o.gallery = v;
         return std::string();
       }}},
      {"--memory-report", {true, [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--memory-report needs a file name");
         o.memoryReport = v;
         return std::string();
       }}},
      {"--ads", {true, [](Options& o, const std::string& v) {
         const std::optional<ads::TestAdMode> mode = ads::ParseTestAdMode(v);
         if (!mode) return "--ads needs fill, nofill, slow or skip, not '" + v + "'";
         o.ads = *mode;
         return std::string();
       }}},
      {"--render-sounds", {true, [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--render-sounds needs a folder");
         o.renderSounds = v;
         return std::string();
       }}},
      {"--autoplay", {false, [](Options& o, const std::string&) { o.autoplay = true; return std::string(); }}},
      {"--autoplay-taps", {false, [](Options& o, const std::string&) {
         // Sets both switches, but ParseOptions records only the name that was typed, so Conflicts
         // lists pairs for --autoplay-taps itself and does not rely on those of --autoplay.
         o.autoplay = o.autoplayTaps = true;
         return std::string();
       }}},
      {"--promo-url", {true, [](Options& o, const std::string& v) {
         // rfind with position 0 can match only at the very start, which makes it a prefix test;
         // the case of the letters counts.
         if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0)
           return "--promo-url needs an http:// or https:// address, not '" + v + "'";
         o.promoUrl = v;
         return std::string();
       }}},
      {"--monkey", {true, [](Options& o, const std::string& v) {
         const size_t space = v.find(' ');
         Options::MonkeyRun run;
         // ParseOptions joins the two arguments with a space, so "--monkey 7 500" arrives as "7
         // 500" and gives seed 7 and 500 events. With the second one left out there is no space
         // and the error follows. The result is built in a local, so a half-read pair never
         // reaches the options.
         if (space == std::string::npos || !ParseNumber(v.substr(0, space), run.seed) ||
             !ParseNumber(v.substr(space + 1), run.events) || run.events < 1)
           return "--monkey needs a seed and a number of events above 0, not '" + v + "'";
         o.monkey = run;
         return std::string();
       }}},
      {"--fps", {false, [](Options& o, const std::string&) { o.fps = true; return std::string(); }}},
      {"--art-dir", {true, [](Options& o, const std::string& v) {
         std::error_code ec;
         // The error_code form does not throw: a path that cannot be examined counts as no folder
         // and gets the same message.
         if (v.empty() || !std::filesystem::is_directory(v, ec))
           return "--art-dir needs an existing folder, not '" + v + "'";
         o.artDir = v;
         return std::string();
       }}},
  };
  return flags;
}

// Options that make no sense together; the first needs what the second rules out.
const std::vector<std::pair<std::string, std::string>>& Conflicts() {
  // A pair matches whichever of its options came first on the command line. Its order here shapes
  // the message, and --headless must stand second to get the wording about a window. When several
  // pairs match, the earliest in this list is reported.
  static const std::vector<std::pair<std::string, std::string>> conflicts = {
      {"--screenshot", "--headless"}, {"--gallery", "--headless"}, {"--fullscreen", "--headless"},
      {"--windowed", "--headless"},   {"--size", "--headless"},    {"--fullscreen", "--windowed"},
      {"--gallery", "--screenshot"},
      {"--autoplay", "--room"},       {"--autoplay", "--screenshot"},
      {"--autoplay", "--gallery"},    {"--autoplay", "--scene"},    {"--scene", "--room"},
      {"--autoplay", "--promo-url"},
      {"--autoplay-taps", "--autoplay"}, {"--autoplay-taps", "--room"}, {"--autoplay-taps", "--screenshot"},
      {"--autoplay-taps", "--gallery"},  {"--autoplay-taps", "--scene"}, {"--autoplay-taps", "--promo-url"},
      {"--monkey", "--autoplay-taps"},
      {"--monkey", "--autoplay"},     {"--monkey", "--room"},       {"--monkey", "--scene"},
      {"--monkey", "--screenshot"},   {"--monkey", "--gallery"},    {"--monkey", "--seed"},
      {"--render-sounds", "--autoplay"}, {"--render-sounds", "--monkey"}, {"--render-sounds", "--gallery"},
      {"--render-sounds", "--screenshot"},
  };
  return conflicts;
}

}  // namespace

// Accepts "--name value" and "--name=value". On an error the options may already hold values from
// earlier arguments, so error has to be checked before they are used.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  std::set<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    // Only the first equals sign splits, so "--data-dir=a=b" names the folder "a=b". The flag is
    // kept apart from the value because "--data-dir=" has an empty value that must reach the
    // option's own check instead of swallowing the next argument.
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
    // The name is stored without its value, so "--seed 1 --seed=2" is caught as a repeat.
    if (!seen.insert(name).second) {
      result.error = name + " is given more than once";
      return result;
    }
    if (it->second.takesValue && !inlineValue) {
      if (i + 1 >= args.size()) {
        result.error = name + " needs a value (see --help)";
        return result;
      }
      // Advancing i keeps the value from being read as an option name in the next round. It is
      // taken whatever it looks like, so "--seconds -5" is answered by the range message, not as
      // an unknown option.
      value = args[++i];
      // The one option with two values: they reach it as "FIRST SECOND".
      if (name == "--monkey" && i + 1 < args.size()) value += " " + args[++i];
    } else if (!it->second.takesValue && inlineValue) {
      result.error = name + " takes no value";
      return result;
    }
    result.error = it->second.apply(result.options, value);
    if (!result.error.empty()) return result;
  }
  // Runs after the loop, since either half of a pair may be the last argument.
  for (const auto& [needs, excluded] : Conflicts()) {
    if (seen.count(needs) != 0 && seen.count(excluded) != 0) {
      result.error = needs + (excluded == "--headless" ? " needs a window, so it cannot go with --headless"
                                                        : " cannot go with " + excluded);
      return result;
    }
  }
  return result;
}

// The names come out in the map's sorted order, not the order in which the table lists them.
std::vector<std::string> OptionNames() {
  std::vector<std::string> names;
  for (const auto& [name, flag] : Flags()) names.push_back(name);
  return names;
}

// The defaults and limits in this text are typed by hand, so a change to Options or to a check in
// Flags has to be repeated here.
std::string UsageText() {
  return "Usage: sparkle-rooms [options]\n"
         "A casual room-cleaning puzzle game.\n\n"
         "  --help             show this text and exit\n"
         "  --version          show the version and exit\n"
         "  --verbose          show every log line in the terminal, not only warnings and errors\n"
         "  --headless         run without a window on a fixed 1/60 s clock (no display needed)\n"
         "  --seconds S        stop after S seconds of game time (headless default: 5)\n"
         "  --scene NAME       start in the scene NAME: Intro (the default), Splash, Home or Map\n"
         "  --room N           a shortcut straight into room N (1 to 8), skipping the menus\n"
         "  --seed N           seed the game's random choices\n"
         "  --data-dir DIR     keep settings, downloads and the log (sparkle-rooms.log) in DIR\n"
         "                     (default: $XDG_DATA_HOME/sparkle-rooms or ~/.local/share/sparkle-rooms)\n"
         "  --fullscreen       start fullscreen (F11 switches while playing)\n"
         "  --windowed         start in a window (the default)\n"
         "  --size WxH         window size in points, 640x360 to 7680x4320 (default 1280x720)\n"
         "  --screenshot FILE  write the frame at the --seconds mark (default 1) as a PNG and exit\n"
         "  --gallery DIR      write contact sheets of all art into DIR (room1.png .. room8.png,\n"
         "                     tools-ui.png) and exit\n"
         "  --art-dir DIR      read the pictures from DIR (default: the art folder of the build)\n"
         "  --memory-report FILE  at exit, write the bytes the art textures held into FILE\n"
         "                     (one line, \"texture_bytes N\"; for the memory benchmark)\n"
         "  --render-sounds DIR  write every sound effect and both pieces of music into DIR as\n"
         "                     48 kHz WAV files named after them, print each one's length, loudness\n"
         "                     and true peak, and exit\n"
         "  --ads MODE         how the local test adverts behave: fill (default), nofill, slow or skip\n"
         "  --promo-url BASE   download the promotion from BASE/cross-promo.json and\n"
         "                     BASE/more-apps.json for this run (see tools/promo-server.mjs)\n"
         "  --autoplay         watch the bot clear rooms 1 to 8 from a fresh data folder (or in\n"
         "                     --data-dir DIR when DIR is new or empty, and left there); with\n"
         "                     --headless as fast as possible. Prints one line per room and exits\n"
         "                     0 only when every room was cleared\n"
         "  --autoplay-taps    as --autoplay, with the bot moving things by tap to place (a tap\n"
         "                     lifts a thing, the next puts it down) instead of dragging\n"
         "  --monkey SEED N    fire N seeded random inputs into the game from the intro on (a fresh\n"
         "                     data folder unless --data-dir names one), checking it every frame;\n"
         "                     exits 1 with the seed, the event and the events so far on a fault\n"
         "  --fps              show the frame rate (F3 switches it in a window)\n"
         "\n"
         "Without a display, run with --headless, or under xvfb-run, or with\n"
         "SDL_VIDEODRIVER=offscreen for a window drawn in memory (screenshots work there).\n";
}

}  // namespace engine
